// Screen capture to a PNG file. The renderer that owns the pixels registers a provider; without
// one (headless runs) a capture fails with a clear error.
#pragma once

#include <functional>
#include <string>

namespace Platform {

struct CaptureResult {
    bool ok = false;
    std::string error;  // why the capture failed, one line
};

class ScreenCapture {
public:
    static constexpr int kMaxScale = 8;

    // Writes the screen, at `scale` (1..kMaxScale) times the window's resolution, as a PNG file
    // at `path`.
    static CaptureResult CaptureScreenshot(const std::string& path, int scale = 1);

    // The renderer's capture; called with a checked path and scale.
    using Provider = std::function<CaptureResult(const std::string& path, int scale)>;
    // Attaches the renderer's capture; an empty provider detaches it.
    static void SetProvider(Provider provider);
    static bool HasProvider();
};

}  // namespace Platform
