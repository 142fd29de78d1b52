#include "app/desktop_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/autoplay_driver.h"
#include "app/exit_status.h"
#include "app/run_setup.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/backend/sdl_display_connection.h"
#include "platform/backend/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"

namespace App {
namespace {

// Longest frame step handed to the game: after a stall (a dragged window, a debugger) the game
// goes on from where it was instead of leaping ahead.
constexpr double kMaxFrameStep = 0.1;
// Frame rate kept when the driver gives no vsync.
constexpr double kPacedFrameSeconds = 1.0 / 60;

// Options that only mean something without a window (the bot also plays for a screenshot,
// whose frames are stepped as evenly as a headless run's).
const char* HeadlessOnlyOption(const RunnerOptions& o) {
    if (!o.inputFile.empty()) return "--input";
    if (o.autoplay && o.screenshot.empty()) return "--autoplay";
    if (!o.queries.empty()) return "--query";
    if (o.dumpSettings) return "--dump-settings";
    if (o.report) return "--report";
    return nullptr;
}

class Clock {
public:
    Clock() : frequency_(double(SDL_GetPerformanceFrequency())), start_(SDL_GetPerformanceCounter()) {}
    double Now() const { return double(SDL_GetPerformanceCounter() - start_) / frequency_; }

private:
    double frequency_;
    Uint64 start_;
};

}  // namespace

int RunDesktop(const RunnerOptions& o) {
    if (const char* option = HeadlessOnlyOption(o)) return FailWith(std::string(option) + " works only with --headless");
    if (!Platform::SceneRegistry::Find(o.scene)) return FailWith("unknown scene \"" + o.scene + "\"");
    if (std::string error = PrepareRun(o); !error.empty()) return FailWith(error);
    // Before any service starts, so that a machine without a display gets this one line only.
    std::string error;
    const std::unique_ptr<Platform::DisplayConnection> display = Platform::DisplayConnection::Open(error);
    if (!display) return FailWith(error + "; run with --headless, or under xvfb-run");

    Platform::Engine engine(EngineOptionsFor(o));
    StartServices(engine, o, false);

    const bool screenshot = !o.screenshot.empty();
    Platform::WindowOptions windowOptions;
    windowOptions.vsync = !screenshot;
    windowOptions.width = o.windowWidth;
    windowOptions.height = o.windowHeight;
    std::unique_ptr<Platform::SdlDesktop> desktop = Platform::SdlDesktop::Open(engine, windowOptions, error);
    if (!desktop) return FailWith(error + "; run with --headless, or under xvfb-run");

    const Clock clock;
    engine.SetRealClock([&clock] { return clock.Now(); });
    engine.LoadSceneNow(o.scene);
    if (std::string problem = SceneParamsError(engine); !problem.empty()) return FailWith(problem);

    const double fixedStep = o.dt;
    std::int64_t frameLimit = -1;
    if (o.frames) frameLimit = *o.frames;
    else if (screenshot) frameLimit = std::max<std::int64_t>(1, std::int64_t(std::ceil(o.seconds.value_or(1.0) / fixedStep - 1e-9)));
    const double secondsLimit = !screenshot && o.seconds ? *o.seconds : -1;

    AutoplayDriver autoplay(o.autoplay, o.seed);
    double last = clock.Now();
    double nextFrame = last;
    std::int64_t frame = 0;
    while (desktop->PumpEvents()) {
        const double now = clock.Now();
        const double step = screenshot ? fixedStep : std::clamp(now - last, 0.0, kMaxFrameStep);
        last = now;
        autoplay.Follow(engine.activeScene());
        autoplay.BeforeFrame(Platform::Input::Current(), float(step));
        engine.Step(float(frame == 0 && !screenshot ? kPacedFrameSeconds : step));
        ++frame;
        if (engine.quitRequested()) break;
        if (frameLimit >= 0 && frame >= frameLimit) break;
        if (secondsLimit >= 0 && now >= secondsLimit) break;
        desktop->Present();
        if (!screenshot && !desktop->window().vsync()) {
            nextFrame = std::max(nextFrame + kPacedFrameSeconds, now);
            const double wait = nextFrame - clock.Now();
            if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
        }
    }
    if (screenshot) {
        if (!desktop->Capture(o.screenshot, float(o.screenshotScale), error)) return FailWith(error);
        std::printf("wrote %s after %lld frames\n", o.screenshot.c_str(), static_cast<long long>(frame));
    }
    return kExitOk;
}

}  // namespace App
