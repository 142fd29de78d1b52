// Builds the coin-chase game scene from its plan: the garden and its camera and light, the
// templates, the controller with its levels, spawn lists and power-ups, the screens, and the
// paused start under the how-to card.
#pragma once

#include "platform/core/scene_registry.h"
#include "scenes/coinchase/garden_plan.h"

namespace Scenes {

void BuildGarden(Platform::SceneContext& scene, const GardenPlan& plan);

}  // namespace Scenes
