/*
 * Steps one scene to its end with no display and prints the figures asked for. RunHeadless refuses
 * bad names, paths and script times before it builds the engine, then sets up in a strict order:
 * the recording's start, the settings snapshot, services, recorder, scene. FrameBudget bounds the
 * loop, in which a FrameRunner draws on the script, the bot and the recorder; a quit or a met stop
 * condition ends it sooner. RunReport is filled along the way, and PrintResults completes it while
 * the engine is still alive, since queries read the live world.
 */
#include "app/headless_runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/autoplay_driver.h"
#include "app/exit_status.h"
#include "app/field_query.h"
#include "app/frame_runner.h"
#include "app/input_script.h"
#include "app/mix_file.h"
#include "app/run_report.h"
#include "app/run_setup.h"
#include "app/script_file.h"
#include "app/script_player.h"
#include "app/settings_dump.h"
#include "app/settings_snapshot.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/offline_mixer.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/standard_systems.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string KnownScenes() {
    std::string s;
    for (const std::string& n : Platform::SceneRegistry::Names()) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "none" : s;
}

// How many frames the run lasts: as asked, else as many as the script's steps (a recording),
// else until the script quits, else ten seconds.
std::int64_t FrameBudget(const RunnerOptions& o, const InputScript& script) {
    if (o.frames) return *o.frames;
    if (o.seconds) {
        // A part of a step counts as a whole frame: 0.25 s at a dt of 0.1 gives 3 frames. The 1e-9
        // absorbs division error, so that a quotient of 60.0000000000001 gives 60 frames and not
        // 61.
        const double frames = std::ceil(*o.seconds / o.dt - 1e-9);
        // Converting a double beyond the range of int64 is undefined, so huge requests are capped
        // at half that range, which the cast can hold.
        constexpr double kMax = double(std::numeric_limits<std::int64_t>::max() / 2);
        return frames < kMax ? std::int64_t(frames) : std::int64_t(kMax);
    }
    if (script.recording || !script.steps.empty()) return script.steppedFrames();
    // Practically without limit: the loop in RunHeadless then ends when the engine reports the
    // quit.
    if (script.hasQuit()) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(std::ceil(10.0 / o.dt - 1e-9));
}

// Writes what the command line asked for at the end: settings, queries, then the report line.
int PrintResults(const RunnerOptions& o, const std::vector<QueryPath>& queries, Platform::Engine& engine,
                 RunReport& report) {
    // Output is gathered here and written in one go, so a query that fails leaves nothing half
    // printed on standard output.
    std::string lines;
    if (o.dumpSettings) lines += SettingsDump(Platform::Settings::Store());
    for (std::size_t i = 0; i < queries.size(); ++i) {
        // The parsed paths and o.queries share their indexes; the text as typed serves for the
        // output and the error.
        const FieldValue v = ReadField(engine.world(), queries[i]);
        if (!v.error.empty()) return FailWith("--query " + o.queries[i] + ": " + v.error);
        lines += o.queries[i] + " = " + v.value + "\n";
    }
    if (o.report) {
        report.scene = engine.activeScene();
        report.gameSeconds = engine.time().time;
        report.liveObjects = engine.world().liveObjects();
        report.peakObjects = engine.world().peakObjects();
        report.peakMemoryKb = PeakMemoryKb();
        lines += ReportJson(report) + "\n";
    }
    std::fputs(lines.c_str(), stdout);
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace

int RunHeadless(const RunnerOptions& o, InputScript script) {
    if (!Platform::SceneRegistry::Find(o.scene))
        return FailWith("unknown scene \"" + o.scene + "\" (known: " + KnownScenes() + ")");
    // Parsed up front, so a malformed path is refused before the run and not after it;
    // PrintResults reads the fields at the end.
    std::vector<QueryPath> queries(o.queries.size());
    for (std::size_t i = 0; i < o.queries.size(); ++i)
        if (std::string error = ParseQueryPath(o.queries[i], queries[i]); !error.empty()) return FailWith(error);
    QueryPath stopPath;
    // The last '=' separates path and value: "Tag/Comp.field=3" gives the value "3". The loop
    // compares it as text with what ReadField returns, so it must be spelt the same way.
    const std::string stopValue = o.stopWhen.substr(o.stopWhen.empty() ? 0 : o.stopWhen.rfind('=') + 1);
    if (!o.stopWhen.empty())
        if (std::string error = ParseQueryPath(o.stopWhen.substr(0, o.stopWhen.rfind('=')), stopPath); !error.empty())
            return FailWith("--stop-when: " + error);
    // An event after the last frame a run can reach would be waited for without end.
    for (const ScriptEvent& e : script.events)
        if (e.time / o.dt > double(kMaxRunFrames))
            return FailWith(o.inputFile + ": line " + std::to_string(e.line) + ": time " + Platform::FormatFloat(e.time) +
                            " cannot be reached (a run lasts at most " + std::to_string(kMaxRunFrames) + " frames)");
    for (const ScriptEvent& e : script.framed)
        if (e.frame > kMaxRunFrames)
            return FailWith(o.inputFile + ": line " + std::to_string(e.line) + ": frame " + std::to_string(e.frame) +
                            " cannot be reached (a run lasts at most " + std::to_string(kMaxRunFrames) + " frames)");
    if (std::string error = PrepareRun(o); !error.empty()) return FailWith(error);
    WarnIfCutShort(o.inputFile, script);

    const Clock::time_point setupStart = Clock::now();
    Platform::Engine engine(EngineOptionsFor(o));
    if (std::string error = StartFromRecording(o, script, engine); !error.empty()) return FailWith(error);
    // Taken after the recording's settings are in place and before services and the scene can
    // change a setting, so a new recording states what this run really started from.
    const std::string startSettings = FormatSettingsSnapshot(engine.Get<Platform::SettingsStore>());
    StartServices(engine, o, true);
    Platform::Screen::SetSize(o.windowWidth, o.windowHeight);
    Platform::Input& input = engine.GetSystem<Platform::InputSystem>()->input();
    std::string error;
    // A null recorder with an empty error means that no recording was asked for; null with a text
    // is a failure.
    std::unique_ptr<SessionRecorder> recorder = StartRecording(o, engine, input, startSettings, error);
    if (!recorder && !error.empty()) return FailWith(error);
    engine.LoadSceneNow(o.scene);
    if (std::string error = SceneParamsError(engine); !error.empty()) return FailWith(error);
    RunReport report;
    report.setupSeconds = SecondsSince(setupStart);

    // Must be worked out before the script is moved into the player on the next line.
    const std::int64_t budget = FrameBudget(o, script);
    ScriptPlayer player(std::move(script));
    AutoplayDriver autoplay(o.autoplay, o.seed);
    // The callback and the FrameRunner refer to the recorder without owning it; it is declared
    // before them and so outlives them.
    if (recorder) player.OnCommand([&recorder](const ScriptEvent& e) { recorder->RecordCommand(e); });
    FrameRunner frames(engine, input, {&player, &autoplay, recorder.get()});
    const float dt = float(o.dt);
    const Clock::time_point loopStart = Clock::now();
    // --stop-when: once the field reads its value, the run goes on for kStopGraceSeconds of frames,
    // so what follows at once (an end screen, the records a game's end stores) is done.
    constexpr double kStopGraceSeconds = 2;
    // The frame count at which the field first matched, or -1 while it has not. With a dt of 0.02,
    // a match at frame 150 lets the loop run on to frame 250, unless the budget or a quit ends it
    // first.
    std::int64_t stopFrame = -1;
    while (frames.frames() < budget) {
        frames.Run(frames.NextStep(dt));
        if (engine.quitRequested()) break;
        if (o.stopWhen.empty()) continue;
        if (stopFrame < 0) {
            // The field may not be there yet (another scene first): that is no match.
            const FieldValue v = ReadField(engine.world(), stopPath);
            if (v.error.empty() && v.value == stopValue) {
                stopFrame = frames.frames();
                report.stopSeconds = engine.time().time;
            }
        } else if (double(frames.frames() - stopFrame) * o.dt >= kStopGraceSeconds) {
            break;
        }
    }
    // With no match by the end, an unreadable field is an error, while a readable one that holds
    // another value does not fail the run.
    if (!o.stopWhen.empty() && !report.stopSeconds)
        if (const FieldValue v = ReadField(engine.world(), stopPath); !v.error.empty()) return FailWith("--stop-when: " + v.error);
    report.wallSeconds = SecondsSince(loopStart);
    report.frames = frames.frames();
    // The recording is closed before any result is printed, so a failure to finish it is reported
    // in place of the results.
    if (recorder && !recorder->Finish(error)) return FailWith(error);
    if (!o.mixFile.empty()) {
        const auto* mixer = dynamic_cast<const Platform::OfflineMixer*>(&engine.Get<Platform::AudioSystem>().backend());
        if (mixer) error = WriteMixFile(o.mixFile, mixer->mix(), Platform::OfflineMixer::kChannels, Platform::OfflineMixer::kFrequency);
        if (!error.empty()) return FailWith(error);
    }
    return PrintResults(o, queries, engine, report);
}

}  // namespace App
