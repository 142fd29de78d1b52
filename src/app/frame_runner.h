// One frame of a run, the same for the headless runner and the window: the input script's events
// due by then, the autoplay bot's input, the recorder's notes, then the engine's frame. Device
// events (the window's) are fed before Run, so they land in the same frame.
#pragma once

#include <cstdint>

namespace Platform {
class Engine;
class Input;
}  // namespace Platform

namespace App {

class AutoplayDriver;
class ScriptPlayer;
class SessionRecorder;

// What feeds the frames besides the devices; each may be absent.
struct FrameFeeds {
    ScriptPlayer* script = nullptr;
    AutoplayDriver* bot = nullptr;
    SessionRecorder* recorder = nullptr;
};

class FrameRunner {
public:
    FrameRunner(Platform::Engine& engine, Platform::Input& input, FrameFeeds feeds)
        : engine_(engine), input_(input), feeds_(feeds) {}

    // The coming frame's step as the script's dt runs give it, else `otherwise`.
    float NextStep(float otherwise);
    // Runs the coming frame `dt` seconds long.
    void Run(float dt);
    std::int64_t frames() const { return frames_; }

private:
    Platform::Engine& engine_;
    Platform::Input& input_;
    FrameFeeds feeds_;
    std::int64_t frames_ = 0;
    double elapsed_ = 0;  // seconds of frames run, as the script's times count them
};

}  // namespace App
