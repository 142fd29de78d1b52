// Plays an input script into a running engine: before each frame the runner hands it the
// frame's number and time, and every event due by then goes to the input backend, the screen,
// the scene or the engine, frame-stamped events first. It also hands out a recording's frame
// steps, frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/input_script.h"

namespace Platform {
class Engine;
class Input;
}  // namespace Platform

namespace App {

class ScriptPlayer {
public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(InputScript script)
        : events_(std::move(script.events)), framed_(std::move(script.framed)), steps_(std::move(script.steps)) {}

    // Feeds every event stamped with a frame up to `frame`, or with a time at or before `time`
    // (seconds since the start), not fed yet.
    void FeedUntil(std::int64_t frame, double time, Platform::Engine& engine, Platform::Input& input);
    // The step of `frame` from the script's dt runs, or none past them; frames are asked in order.
    std::optional<float> StepOf(std::int64_t frame);
    // Sees each click, send and load as it is fed (the recorder keeps them).
    void OnCommand(std::function<void(const ScriptEvent&)> observer) { onCommand_ = std::move(observer); }

private:
    void Feed(const ScriptEvent& e, Platform::Engine& engine, Platform::Input& input);

    std::vector<ScriptEvent> events_, framed_;
    std::vector<StepRun> steps_;
    std::size_t next_ = 0, nextFramed_ = 0, run_ = 0;
    std::function<void(const ScriptEvent&)> onCommand_;
};

}  // namespace App
