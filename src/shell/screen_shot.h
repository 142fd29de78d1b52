// A screenshot key for development, on the hub and the menus (in a game W steers): W writes the
// screen, at twice the window's resolution, to a PNG in the app's data folder named by the
// capture time as a file time (100-nanosecond steps since 1601), so two captures within one
// second get different names. The folder goes to the debug log; a capture that cannot be made
// (no renderer, no data folder) is one error line.
#pragma once

#include <chrono>
#include <string>

#include "platform/core/component.h"

namespace Shell {

class ScreenShot : public Platform::Component {
    POCKET_COMPONENT(ScreenShot)
public:
    // W pressed in this frame: Capture.
    void Update() override;
    void Capture();

    // "<file time>.png" for the moment `when`.
    static std::string FileNameFor(std::chrono::system_clock::time_point when);

    static void Describe(Platform::ClassBuilder<ScreenShot>& b) { b.Op("Capture", &ScreenShot::Capture); }
};

}  // namespace Shell
