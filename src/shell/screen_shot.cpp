/*
 * Turns a press of W into one capture named by the current time, leaving with an error line at the
 * first step that fails.
 */
#include "shell/screen_shot.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/screen_capture.h"
#include "platform/input/input.h"

namespace Shell {

using namespace Platform;

namespace {
// 100-nanosecond steps from 1 January 1601 to 1 January 1970.
constexpr long long kFileTimeAtUnixEpoch = 116444736000000000LL;
}  // namespace

std::string ScreenShot::FileNameFor(std::chrono::system_clock::time_point when) {
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
    // Whole steps since 1970; one second after it, 10000000 steps give 116444736010000000.png.
    const long long ticks = std::chrono::duration_cast<Ticks>(when.time_since_epoch()).count();
    return std::to_string(kFileTimeAtUnixEpoch + ticks) + ".png";
}

void ScreenShot::Update() {
    if (Input::GetKeyDown(KeyCode::W)) Capture();
}

void ScreenShot::Capture() {
    // Having no engine and having an engine without a folder both end as an empty string, so the
    // one check below covers them.
    const std::string folder = Engine::HasCurrent() ? Engine::Current().dataDir() : std::string();
    if (folder.empty()) {
        Log::Error("Cannot take a screenshot: the app has no data folder (--data-dir)");
        return;
    }
    const CaptureResult result =
        ScreenCapture::CaptureScreenshot(folder + "/" + FileNameFor(std::chrono::system_clock::now()), 2);
    if (!result.ok) {
        Log::Error(result.error);
        return;
    }
    Log::Info(folder);
}

}  // namespace Shell
