/*
 * Checks a capture request and hands it to the one registered provider, whose result is returned
 * unchanged.
 */
#include "platform/device/screen_capture.h"

namespace Platform {
namespace {

ScreenCapture::Provider& CurrentProvider() {
    static ScreenCapture::Provider provider;
    return provider;
}

}  // namespace

CaptureResult ScreenCapture::CaptureScreenshot(const std::string& path, int scale) {
    // The provider is tested first, so without one even an empty path reports the missing
    // renderer.
    if (!CurrentProvider())
        return {false, "Cannot capture the screen to " + path + ": no renderer is attached"};
    if (path.empty()) return {false, "Cannot capture the screen: no file name given"};
    // Both ends are allowed: 1 and 8 pass, while 0 and 9 are refused.
    if (scale < 1 || scale > kMaxScale)
        return {false, "Cannot capture the screen to " + path + ": scale " + std::to_string(scale) +
                           " is outside 1.." + std::to_string(kMaxScale)};
    return CurrentProvider()(path, scale);
}

void ScreenCapture::SetProvider(Provider provider) {
    CurrentProvider() = std::move(provider);
}

bool ScreenCapture::HasProvider() {
    return bool(CurrentProvider());
}

}  // namespace Platform
