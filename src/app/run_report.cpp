#include "app/run_report.h"
#include "platform/core/std_compat.h"

#include <sys/resource.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace App {
namespace {

// Seconds to the microsecond (plenty for a summary, and a short line), in the shortest decimal
// form that reads back as the same number. The JSON library's own number writer gives 17 digits
// for some of these values (0.022734999999999998 for 0.022735).
std::string Seconds(double seconds) {
    const double micro = std::round(seconds * 1e6) / 1e6;
    char buffer[400];
    const auto [end, ec] = Platform::StdCompat::to_chars(buffer, buffer + sizeof buffer, micro, std::chars_format::fixed);
    if (ec != std::errc()) return "0.0";
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string ReportJson(const RunReport& r) {
    return "{\"scene\":" + nlohmann::json(r.scene).dump() + ",\"frames\":" + std::to_string(r.frames) +
           ",\"game_s\":" + Seconds(r.gameSeconds) + ",\"wall_s\":" + Seconds(r.wallSeconds) +
           ",\"setup_s\":" + Seconds(r.setupSeconds) + ",\"live_objects\":" + std::to_string(r.liveObjects) +
           ",\"peak_objects\":" + std::to_string(r.peakObjects) +
           ",\"peak_memory_kb\":" + std::to_string(r.peakMemoryKb) +
           (r.stopSeconds ? ",\"stop_s\":" + Seconds(*r.stopSeconds) : std::string()) + "}";
}

std::int64_t PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // Linux reports KiB
}

}  // namespace App
