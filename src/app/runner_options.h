// The command line: what to run and how. Parsing never exits the process; it returns the
// options or a one-line error text, so the caller decides how to report it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/scene_params.h"
#include "platform/device/device.h"

namespace App {

// The longest run, in frames: a run asked to last longer (--frames, --seconds over --dt, an
// input event's time) could never end, and is a bad argument.
constexpr std::int64_t kMaxRunFrames = 1'000'000'000;
// The shortest frame or physics step, in seconds: a shorter one no longer advances time the
// way the games count it.
constexpr double kMinStepSeconds = 1e-6;

struct RunnerOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string scene;                  // empty: the default start scene
    std::optional<double> seconds;      // run length, or
    std::optional<std::int64_t> frames;
    double dt = 1.0 / 60;               // fixed frame step of a headless run
    std::uint64_t seed = 0;
    std::string dataDir;                // empty: the standard data folder
    std::string inputFile;              // scripted input
    std::string recordFile;             // the session recorded here
    bool autoplay = false;
    bool printLog = false;
    bool dumpSettings = false;
    std::vector<std::string> queries;   // "TagOrObjectName/Component.field"
    std::string stopWhen;               // "PATH=VALUE": the run ends a little after the field reads VALUE
    bool report = false;
    Platform::SceneParams params;
    std::optional<double> physicsDt;    // default: the engine's physics step
    std::optional<Platform::DeviceKind> device;  // default: the machine's own kind
    std::string screenshot;             // desktop: write the last frame here, then stop
    std::string mixFile;                // headless: the run's sound, mixed offline, written here
    double screenshotScale = 1;
    Platform::AdBehaviour ads = Platform::AdBehaviour::Watch;  // what the next ads do
    int windowWidth = 1280, windowHeight = 720;  // the window (or headless screen), in points
};

struct ParsedOptions {
    RunnerOptions options;
    std::string error;  // empty when the command line was sound
};

// Reads argv[1..argc-1] on top of `base` (a recording's run settings, which the command line
// overrides).
ParsedOptions ParseRunnerOptions(int argc, const char* const* argv, RunnerOptions base = {});

// The --help text: every option, one line each.
const char* UsageText();

}  // namespace App
