#include "app/headless_runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/autoplay_driver.h"
#include "app/exit_status.h"
#include "app/field_query.h"
#include "app/input_script.h"
#include "app/run_setup.h"
#include "app/run_report.h"
#include "app/script_player.h"
#include "app/settings_dump.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/standard_systems.h"

namespace App {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string KnownScenes() {
    std::string s;
    for (const std::string& n : Platform::SceneRegistry::Names()) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "none" : s;
}

// Reads and parses the input script; returns an error text or empty.
std::string LoadScript(const std::string& file, InputScript& script) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "input file \"" + file + "\" is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read input file \"" + file + "\"";
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return "cannot read input file \"" + file + "\"";
    script = ParseInputScript(text.str());
    if (!script.error.empty()) return file + ": " + script.error;
    for (const ScriptEvent& e : script.events)
        if (e.verb == ScriptVerb::Load && !Platform::SceneRegistry::Find(e.name))
            return file + ": line " + std::to_string(e.line) + ": unknown scene \"" + e.name + "\"";
    return {};
}

// How many frames the run lasts: as asked, else until the script quits, else ten seconds.
std::int64_t FrameBudget(const RunnerOptions& o, const InputScript& script) {
    if (o.frames) return *o.frames;
    if (o.seconds) {
        const double frames = std::ceil(*o.seconds / o.dt - 1e-9);
        constexpr double kMax = double(std::numeric_limits<std::int64_t>::max() / 2);
        return frames < kMax ? std::int64_t(frames) : std::int64_t(kMax);
    }
    if (script.hasQuit()) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(std::ceil(10.0 / o.dt - 1e-9));
}

// Writes what the command line asked for at the end: settings, queries, then the report line.
int PrintResults(const RunnerOptions& o, const std::vector<QueryPath>& queries, Platform::Engine& engine,
                 RunReport& report) {
    std::string lines;
    if (o.dumpSettings) lines += SettingsDump(engine.settings());
    for (std::size_t i = 0; i < queries.size(); ++i) {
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

int RunHeadless(const RunnerOptions& o) {
    if (!Platform::SceneRegistry::Find(o.scene))
        return FailWith("unknown scene \"" + o.scene + "\" (known: " + KnownScenes() + ")");
    std::vector<QueryPath> queries(o.queries.size());
    for (std::size_t i = 0; i < o.queries.size(); ++i)
        if (std::string error = ParseQueryPath(o.queries[i], queries[i]); !error.empty()) return FailWith(error);
    InputScript script;
    if (!o.inputFile.empty())
        if (std::string error = LoadScript(o.inputFile, script); !error.empty()) return FailWith(error);

    if (std::string error = PrepareRun(o); !error.empty()) return FailWith(error);

    const Clock::time_point setupStart = Clock::now();
    Platform::Engine engine(EngineOptionsFor(o));
    StartServices(engine, o, true);
    Platform::Screen::SetSize(o.windowWidth, o.windowHeight);
    Platform::Input& input = engine.GetSystem<Platform::InputSystem>()->input();
    engine.LoadSceneNow(o.scene);
    if (std::string error = SceneParamsError(engine); !error.empty()) return FailWith(error);
    RunReport report;
    report.setupSeconds = SecondsSince(setupStart);

    const std::int64_t budget = FrameBudget(o, script);
    ScriptPlayer player(std::move(script.events));
    AutoplayDriver autoplay(o.autoplay, o.seed);
    const float dt = float(o.dt);
    const Clock::time_point loopStart = Clock::now();
    std::int64_t frame = 0;
    while (frame < budget) {
        ++frame;
        player.FeedUntil(double(frame) * double(dt), engine, input);
        autoplay.Follow(engine.activeScene());
        autoplay.BeforeFrame(input, dt);
        engine.Step(dt);
        if (engine.quitRequested()) break;
    }
    report.wallSeconds = SecondsSince(loopStart);
    report.frames = frame;
    return PrintResults(o, queries, engine, report);
}

}  // namespace App
