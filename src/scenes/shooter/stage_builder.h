// Builds a shooter stage scene from its plan: the arena and its camera and light, the rocks, the
// templates of the unit, shots, enemies, boss, items and effects, the screens and the controller.
#pragma once

#include "platform/core/scene_registry.h"
#include "scenes/shooter/stage_plan.h"

namespace Scenes {

void BuildShooterStage(Platform::SceneContext& scene, const StagePlan& stage);

}  // namespace Scenes
