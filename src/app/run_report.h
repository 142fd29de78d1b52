// The --report line: one JSON object summing up a headless run.
//
//   {"scene":"Demo","frames":300,"game_s":5.0,"wall_s":0.004,"setup_s":0.0003,
//    "live_objects":6,"peak_objects":9,"peak_memory_kb":5120}
//
// wall_s is the frame loop alone; setup_s is the engine start and the first scene's build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct RunReport {
    std::string scene;  // the active scene at the end
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double setupSeconds = 0;
    int liveObjects = 0;
    int peakObjects = 0;
    std::int64_t peakMemoryKb = 0;
    std::optional<double> stopSeconds;  // --stop-when: the game time its field first matched
};

std::string ReportJson(const RunReport& report);

// The process's peak resident memory so far, in KiB.
std::int64_t PeakMemoryKb();

}  // namespace App
