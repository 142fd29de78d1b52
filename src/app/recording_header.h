// The run settings a recording starts with, so its frames can be played again the same way:
// the first scene, the seed, the device kind, the window's size in pixels, the physics step and
// what the ads do and the scene parameters. Written as one `record` line of NAME=VALUE words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace App {

struct RecordingHeader {
    std::string scene;
    std::uint64_t seed = 0;
    std::string device = "desktop";
    int screenWidth = 1280, screenHeight = 720;
    float physicsDt = 0.02f;
    std::string ads = "watch";  // what the ads do: watch, skip, fail or unready
    std::vector<std::string> params;  // "NAME=VALUE"
};

// "record scene=Hub seed=0 device=desktop screen=1280x720 physics-dt=0.02 ads=watch" (no line end).
std::string FormatRecordingHeader(const RecordingHeader& header);
// Reads the NAME=VALUE words after `record`; returns an error text, or empty. Every setting but
// `param` and `ads` (watch by default) is required.
std::string ParseRecordingHeader(const std::vector<std::string>& words, RecordingHeader& header);

}  // namespace App
