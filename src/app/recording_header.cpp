/*
 * Writes a recording's run settings as one line of NAME=VALUE words and reads such words back. The
 * reader splits each word, checks its value by name and stores it straight into the header,
 * stopping at the first problem, so after an error the header may be partly filled. The set of
 * names seen serves both to refuse duplicates and to find missing settings at the end.
 */
#include "app/recording_header.h"

#include <cmath>
#include <set>

#include "platform/ads/ad_service.h"
#include "platform/core/std_compat.h"
#include "platform/device/device.h"

namespace App {
namespace {

template <class T>
bool ParseWhole(std::string_view s, T& out) {
    auto [p, ec] = Platform::StdCompat::from_chars(s.data(), s.data() + s.size(), out);
    // The number must be the whole text: "12a" stops before the end and fails, as do an empty
    // value, an overflow and, for an unsigned type, a minus sign.
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& width, int& height) {
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not a whole number.
    const std::size_t x = s.find('x');
    return x != std::string_view::npos && ParseWhole(s.substr(0, x), width) &&
           ParseWhole(s.substr(x + 1), height) && width > 0 && height > 0;
}

// The physics step as the engine holds it: a float, in (0, 1].
bool ParseStep(std::string_view s, float& out) {
    auto [p, ec] = Platform::StdCompat::from_chars(s.data(), s.data() + s.size(), out);
    // A NaN is refused too, since it fails both comparisons.
    return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 1;
}

}  // namespace

std::string FormatRecordingHeader(const RecordingHeader& h) {
    char step[32];
    // Without a precision this gives the shortest text that reads back as the same float, so a
    // replay steps physics exactly as the recording did.
    const auto end = Platform::StdCompat::to_chars(step, step + sizeof step, h.physicsDt).ptr;
    std::string line = "record scene=" + h.scene + " seed=" + std::to_string(h.seed) +
                       " device=" + h.device + " screen=" + std::to_string(h.screenWidth) + "x" +
                       std::to_string(h.screenHeight) + " physics-dt=" + std::string(step, end) + " ads=" + h.ads;
    for (const std::string& p : h.params) line += " param=" + p;
    return line;
}

std::string ParseRecordingHeader(const std::vector<std::string>& words, RecordingHeader& h) {
    std::set<std::string> seen;
    for (const std::string& word : words) {
        // The first equals sign splits the word, so "param=speed=2" keeps "speed=2" as its value.
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0)
            return "expected NAME=VALUE in the record line, got \"" + word + "\"";
        const std::string name = word.substr(0, eq);
        const std::string_view value = std::string_view(word).substr(eq + 1);
        // Only param may repeat; each one adds to the list.
        if (name != "param" && !seen.insert(name).second)
            return "record line names " + name + " twice";
        if (name == "scene") {
            if (value.empty()) return "record line: scene needs a name";
            h.scene = value;
        } else if (name == "seed") {
            if (!ParseWhole(value, h.seed)) return "record line: seed needs a whole number >= 0";
        } else if (name == "device") {
            if (!Platform::Device::KindFromName(value))
                return "record line: unknown device \"" + std::string(value) + "\"";
            h.device = value;
        } else if (name == "screen") {
            if (!ParseSize(value, h.screenWidth, h.screenHeight))
                return "record line: screen needs WIDTHxHEIGHT in pixels";
        } else if (name == "physics-dt") {
            if (!ParseStep(value, h.physicsDt))
                return "record line: physics-dt needs seconds in (0, 1]";
        } else if (name == "ads") {
            Platform::AdBehaviour behaviour;
            if (!Platform::ParseAdBehaviour(value, behaviour))
                return "record line: ads needs watch, skip, fail or unready";
            h.ads = value;
        } else if (name == "param") {
            h.params.emplace_back(value);
        } else {
            return "record line: unknown setting \"" + name + "\"";
        }
    }
    // A line without ads passes, and the header keeps the value it came in with.
    for (const char* required : {"scene", "seed", "device", "screen", "physics-dt"})
        if (!seen.count(required)) return std::string("record line: ") + required + " is missing";
    return {};
}

}  // namespace App
