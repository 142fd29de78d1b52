// Plays an input script into a running engine: before each frame the runner hands it the
// frame's time, and every event due by then goes to the input backend, the scene or the engine.
#pragma once

#include <cstddef>
#include <vector>

#include "app/input_script.h"

namespace Platform {
class Engine;
class Input;
}  // namespace Platform

namespace App {

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

    // Feeds every event with a time at or before `time` (seconds since the start) not fed yet.
    void FeedUntil(double time, Platform::Engine& engine, Platform::Input& input);

private:
    void Feed(const ScriptEvent& e, Platform::Engine& engine, Platform::Input& input);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace App
