#include "app/desktop_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/autoplay_driver.h"
#include "app/exit_status.h"
#include "app/frame_runner.h"
#include "app/run_setup.h"
#include "app/script_file.h"
#include "app/script_player.h"
#include "app/settings_snapshot.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/backend/sdl_display_connection.h"
#include "platform/backend/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/storage/data_folder.h"
#include "platform/standard_systems.h"
#include "platform/storage/settings_store.h"

namespace App {
namespace {

// Longest frame step handed to the game: after a stall (a dragged window, a debugger) the game
// goes on from where it was instead of leaping ahead.
constexpr double kMaxFrameStep = 0.1;
// Frame rate kept when the driver gives no vsync.
constexpr double kPacedFrameSeconds = 1.0 / 60;
// Frame times measured around the swap jitter by a fraction of a refresh; a step this close to a
// whole number of refresh periods is taken as exactly that, so motion stays even and a
// recording's steps run-length code.
constexpr double kSnapTolerance = 0.1;

double SnapToRefresh(double step, double period) {
    const double n = std::round(step / period);
    return n >= 1 && std::abs(step - n * period) < kSnapTolerance * period ? n * period : step;
}

// The display's refresh period in seconds, or the paced frame when the display does not say.
double RefreshPeriod(Platform::SdlWindow& window) {
    const int rate = window.vsync() ? window.displayRefreshRate() : 0;
    return rate > 0 ? 1.0 / rate : kPacedFrameSeconds;
}

// Options that only mean something without a window (the bot also plays for a screenshot,
// whose frames are stepped as evenly as a headless run's).
const char* HeadlessOnlyOption(const RunnerOptions& o) {
    if (o.autoplay && o.screenshot.empty()) return "--autoplay";
    if (!o.queries.empty()) return "--query";
    if (o.dumpSettings) return "--dump-settings";
    if (o.report) return "--report";
    return nullptr;
}

// Seconds since the run began, from the system's monotonic clock.
class Clock {
public:
    double Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

int RunDesktop(const RunnerOptions& options, InputScript script) {
    RunnerOptions o = options;
    // A player's session keeps its progress in the player's data folder; a scripted or replayed
    // one keeps its settings in memory unless --data-dir names a folder, so it never writes over
    // saved progress.
    if (o.dataDir.empty() && o.inputFile.empty()) o.dataDir = Platform::DefaultDataFolder();
    if (const char* option = HeadlessOnlyOption(o))
        return FailWith(std::string(option) + " works only with --headless");
    if (!Platform::SceneRegistry::Find(o.scene)) return FailWith("unknown scene \"" + o.scene + "\"");
    if (std::string error = PrepareRun(o); !error.empty()) return FailWith(error);
    WarnIfCutShort(o.inputFile, script);
    // Before any service starts, so that a machine without a display gets this one line only.
    std::string error;
    const std::unique_ptr<Platform::DisplayConnection> display = Platform::DisplayConnection::Open(error);
    if (!display) return FailWith(error + "; run with --headless, or under xvfb-run");
    Platform::Engine engine(EngineOptionsFor(o));
    if (std::string problem = StartFromRecording(o, script, engine); !problem.empty()) return FailWith(problem);
    const std::string startSettings = FormatSettingsSnapshot(engine.Get<Platform::SettingsStore>());
    StartServices(engine, o, false);

    const bool screenshot = !o.screenshot.empty();
    // A recording played back brings its own steps and input; the devices only watch.
    const bool replay = script.recording || !script.steps.empty();
    Platform::WindowOptions windowOptions;
    windowOptions.vsync = !screenshot;
    windowOptions.width = o.windowWidth;
    windowOptions.height = o.windowHeight;
    std::unique_ptr<Platform::SdlDesktop> desktop = Platform::SdlDesktop::Open(engine, windowOptions, error);
    if (!desktop) return FailWith(error + "; run with --headless, or under xvfb-run");
    desktop->SetDeviceInput(!replay);

    Platform::Input& input = engine.GetSystem<Platform::InputSystem>()->input();
    std::unique_ptr<SessionRecorder> recorder = StartRecording(o, engine, input, startSettings, error);
    if (!recorder && !error.empty()) return FailWith(error);
    const Clock clock;
    // Recorded and replayed sessions keep real time to the frames' steps, so waits in real time
    // fall on the same frames when played back.
    if (!recorder && !replay) engine.SetRealClock([&clock] { return clock.Now(); });
    engine.LoadSceneNow(o.scene);
    if (std::string problem = SceneParamsError(engine); !problem.empty()) return FailWith(problem);

    const double fixedStep = o.dt;
    std::int64_t frameLimit = -1;
    if (o.frames) frameLimit = *o.frames;
    else if (replay && !o.seconds) frameLimit = script.steppedFrames();
    else if (screenshot)
        frameLimit = std::max<std::int64_t>(1, std::int64_t(std::ceil(o.seconds.value_or(1.0) / fixedStep - 1e-9)));
    const double secondsLimit = !screenshot && o.seconds ? *o.seconds : -1;

    ScriptPlayer player(std::move(script));
    AutoplayDriver autoplay(o.autoplay, o.seed);
    if (recorder) player.OnCommand([&recorder](const ScriptEvent& e) { recorder->RecordCommand(e); });
    FrameRunner frames(engine, input, {&player, &autoplay, recorder.get()});
    const double refresh = RefreshPeriod(desktop->window());
    double last = clock.Now();
    double nextFrame = last;
    while (desktop->PumpEvents()) {
        const double now = clock.Now();
        double step = screenshot ? fixedStep : SnapToRefresh(std::clamp(now - last, 0.0, kMaxFrameStep), refresh);
        if (frames.frames() == 0 && !screenshot) step = kPacedFrameSeconds;
        last = now;
        frames.Run(frames.NextStep(float(step)));
        if (engine.quitRequested()) break;
        if (frameLimit >= 0 && frames.frames() >= frameLimit) break;
        if (secondsLimit >= 0 && now >= secondsLimit) break;
        desktop->Present();
        if (!screenshot && !desktop->window().vsync()) {
            nextFrame = std::max(nextFrame + kPacedFrameSeconds, now);
            const double wait = nextFrame - clock.Now();
            if (wait > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    if (recorder && !recorder->Finish(error)) return FailWith(error);
    if (screenshot) {
        if (!desktop->Capture(o.screenshot, float(o.screenshotScale), error)) return FailWith(error);
        std::printf("wrote %s after %lld frames\n", o.screenshot.c_str(), static_cast<long long>(frames.frames()));
    }
    return kExitOk;
}

}  // namespace App
