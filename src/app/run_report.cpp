#include "app/run_report.h"

#include <sys/resource.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace App {
namespace {
// Microseconds are plenty for a summary and keep the line short.
double Micro(double seconds) { return std::round(seconds * 1e6) / 1e6; }
}  // namespace

std::string ReportJson(const RunReport& r) {
    nlohmann::ordered_json j;
    j["scene"] = r.scene;
    j["frames"] = r.frames;
    j["game_s"] = Micro(r.gameSeconds);
    j["wall_s"] = Micro(r.wallSeconds);
    j["setup_s"] = Micro(r.setupSeconds);
    j["live_objects"] = r.liveObjects;
    j["peak_objects"] = r.peakObjects;
    j["peak_memory_kb"] = r.peakMemoryKb;
    return j.dump();
}

std::int64_t PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // Linux reports KiB
}

}  // namespace App
