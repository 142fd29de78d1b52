// Plugs Input into the frame loop: latches the backend's events at the start of each frame.
#pragma once

#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace Platform {

class InputSystem : public EngineSystem {
public:
    Input& input() { return input_; }
    void BeginFrame() override { input_.BeginFrame(Time::unscaledDeltaTime()); }

private:
    Input input_;
};

}  // namespace Platform
