// Builds a lane level from its plan: the light and the following view, the safe start, the
// characters and the respawn marker, the strip's edges, the death line, the lane and pick-up
// templates, the screens and the controller that runs it all.
#pragma once

#include "platform/core/scene_registry.h"
#include "scenes/lanes/lane_plan.h"

namespace Scenes {

// Scene parameter: `invulnerable` 1 makes the characters ignore deaths (soak runs).
void BuildLaneLevel(Platform::SceneContext& scene, const LanePlan& plan);

}  // namespace Scenes
