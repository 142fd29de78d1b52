#include "app/desktop_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "app/app_icon.h"
#include "app/autoplay_driver.h"
#include "app/exit_status.h"
#include "app/field_query.h"
#include "app/frame_runner.h"
#include "app/run_setup.h"
#include "app/script_file.h"
#include "app/script_player.h"
#include "app/settings_snapshot.h"
#include "platform/backend/host_platform.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/backend/sdl_display_connection.h"
#include "platform/backend/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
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
    if (o.autoplay && o.screenshot.empty() && !Platform::HostPlaysBotInWindow()) return "--autoplay";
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

// The page's questions about the app: "scene" (the active scene), "setting KEY" (a stored
// value as text, empty when absent) or a field path as --query takes it.
std::string AnswerPage(Platform::Engine& engine, std::string_view question) {
    if (question == "scene") return engine.activeScene();
    if (question.starts_with("setting ")) {
        const std::string_view key = question.substr(8);
        for (const Platform::SettingEntry& e : engine.Get<Platform::SettingsStore>().Entries())
            if (e.key == key) return e.value;
        return {};
    }
    QueryPath path;
    if (std::string error = ParseQueryPath(question, path); !error.empty()) return "error: " + error;
    FieldValue field = ReadField(engine.world(), path);
    return field.error.empty() ? field.value : "error: " + field.error;
}

// Everything a window session holds while its frames run. It lives on the heap: in the browser
// the frames run after RunDesktop has handed control back to the page.
struct WindowSession {
    std::unique_ptr<Platform::DisplayConnection> display;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Platform::SdlDesktop> desktop;
    std::unique_ptr<SessionRecorder> recorder;
    std::unique_ptr<ScriptPlayer> player;
    std::unique_ptr<AutoplayDriver> autoplay;
    std::unique_ptr<FrameRunner> frames;
    Clock clock;
    std::string screenshotFile;
    float screenshotScale = 1;
    double fixedStep = 1.0 / 60;
    std::int64_t frameLimit = -1;
    double secondsLimit = -1;
    double refresh = kPacedFrameSeconds;
    double last = 0;
    double nextFrame = 0;
    int status = kExitOk;

    // One frame: events, the engine's frame, the swap, the pacing; false when the run is over.
    bool Frame() {
        if (!desktop->PumpEvents()) return false;
        const bool screenshot = !screenshotFile.empty();
        const double now = clock.Now();
        double step = screenshot ? fixedStep : SnapToRefresh(std::clamp(now - last, 0.0, kMaxFrameStep), refresh);
        if (frames->frames() == 0 && !screenshot) step = kPacedFrameSeconds;
        last = now;
        frames->Run(frames->NextStep(float(step)));
        if (engine->quitRequested()) return false;
        if (frameLimit >= 0 && frames->frames() >= frameLimit) return false;
        if (secondsLimit >= 0 && now >= secondsLimit) return false;
        desktop->Present();
        if (frames->frames() == 1) Platform::ReportFirstFrame();
        if (!screenshot && !desktop->window().vsync()) {
            nextFrame = std::max(nextFrame + kPacedFrameSeconds, now);
            const double wait = nextFrame - clock.Now();
            if (wait > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        return true;
    }

    // After the last frame: the recording closed, the screenshot written.
    void Finish() {
        std::string error;
        if (recorder && !recorder->Finish(error)) {
            status = FailWith(error);
            return;
        }
        if (!screenshotFile.empty()) {
            if (!desktop->Capture(screenshotFile, screenshotScale, error)) {
                status = FailWith(error);
                return;
            }
            std::printf("wrote %s after %lld frames\n", screenshotFile.c_str(), static_cast<long long>(frames->frames()));
        }
    }
};

}  // namespace

int RunDesktop(const RunnerOptions& options, InputScript script) {
    RunnerOptions o = options;
    // A player's session keeps its progress in the player's data folder; a scripted or replayed
    // one keeps its settings in memory unless --data-dir names a folder, so it never writes over
    // saved progress.
    if (o.dataDir.empty() && o.inputFile.empty()) o.dataDir = Platform::PlayerDataFolder();
    if (const char* option = HeadlessOnlyOption(o))
        return FailWith(std::string(option) + " works only with --headless");
    if (!Platform::SceneRegistry::Find(o.scene)) return FailWith("unknown scene \"" + o.scene + "\"");
    if (std::string error = PrepareRun(o); !error.empty()) return FailWith(error);
    WarnIfCutShort(o.inputFile, script);
    Platform::Application::SetCanQuit(Platform::HostCanQuit());
    Platform::ConnectLastingStorage();
    auto s = std::make_shared<WindowSession>();
    // Before any service starts, so that a machine without a display gets this one line only.
    std::string error;
    s->display = Platform::DisplayConnection::Open(error);
    if (!s->display) return FailWith(error + "; run with --headless, or under xvfb-run");
    s->engine = std::make_unique<Platform::Engine>(EngineOptionsFor(o));
    Platform::Engine& engine = *s->engine;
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
    windowOptions.iconSize = 64;
    windowOptions.icon = DrawAppIcon(windowOptions.iconSize);
    s->desktop = Platform::SdlDesktop::Open(engine, windowOptions, error);
    if (!s->desktop) return FailWith(error + "; run with --headless, or under xvfb-run");
    s->desktop->SetDeviceInput(!replay);

    Platform::Input& input = engine.GetSystem<Platform::InputSystem>()->input();
    s->recorder = StartRecording(o, engine, input, startSettings, error);
    if (!s->recorder && !error.empty()) return FailWith(error);
    // Recorded and replayed sessions keep real time to the frames' steps, so waits in real time
    // fall on the same frames when played back.
    if (!s->recorder && !replay) engine.SetRealClock([clock = &s->clock] { return clock->Now(); });
    engine.LoadSceneNow(o.scene);
    if (std::string problem = SceneParamsError(engine); !problem.empty()) return FailWith(problem);
    Platform::AnswerPageQueries([&engine](std::string_view question) { return AnswerPage(engine, question); });

    s->screenshotFile = o.screenshot;
    s->screenshotScale = float(o.screenshotScale);
    s->fixedStep = o.dt;
    if (o.frames) s->frameLimit = *o.frames;
    else if (replay && !o.seconds) s->frameLimit = script.steppedFrames();
    else if (screenshot)
        s->frameLimit = std::max<std::int64_t>(1, std::int64_t(std::ceil(o.seconds.value_or(1.0) / o.dt - 1e-9)));
    s->secondsLimit = !screenshot && o.seconds ? *o.seconds : -1;

    s->player = std::make_unique<ScriptPlayer>(std::move(script));
    s->autoplay = std::make_unique<AutoplayDriver>(o.autoplay, o.seed);
    if (s->recorder) s->player->OnCommand([recorder = s->recorder.get()](const ScriptEvent& e) { recorder->RecordCommand(e); });
    s->frames = std::make_unique<FrameRunner>(engine, input, FrameFeeds{s->player.get(), s->autoplay.get(), s->recorder.get()});
    s->refresh = RefreshPeriod(s->desktop->window());
    s->last = s->nextFrame = s->clock.Now();
    Platform::RunFrameLoop([s] { return s->Frame(); }, [s] { s->Finish(); });
    return s->status;
}

}  // namespace App
