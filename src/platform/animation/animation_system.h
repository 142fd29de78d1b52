// Plugs clip and state-machine animation into the frame loop: after Update it advances every
// active Animation and Animator by the frame's game time (nothing moves while the time scale is
// 0, though poses set by hand still apply) and writes their poses.
#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace Platform {

class Component;

class AnimationSystem : public EngineSystem {
public:
    void AfterUpdate(float dt) override;

private:
    std::vector<Component*> scratch_;
};

}  // namespace Platform
