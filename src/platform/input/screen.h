// The size of the window (or of the headless run's virtual screen) in pixels.
#pragma once

namespace Platform {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // by the window backend or the runner
};

}  // namespace Platform
