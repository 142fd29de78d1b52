// The templates of a shooter stage: the unit with its shot, the enemy kinds, the boss, the bonus
// items and the popups, each wired to its components, colliders, clips and sounds.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "scenes/shooter/shooter_sounds.h"
#include "scenes/shooter/stage_spec.h"

namespace Vexmoor {
class VexEnemy;
class VexItem;
class VexPlayer;
}  // namespace Vexmoor

namespace Scenes {

struct StageTemplates {
    Vexmoor::VexPlayer* player;
    std::vector<Vexmoor::VexEnemy*> enemies;  // each kind as often as its weight
    Platform::GameObject* boss;
    std::vector<Vexmoor::VexItem*> items;     // coins most often, then the multiplier and the bomb
    Platform::GameObject* enemyPopup;
    Platform::GameObject* rockPopup;
    Platform::GameObject* rockDebris;
};

// The multiplier item starts the controller's power-up of this index.
inline constexpr int kMultiplierPowerup = 0;

StageTemplates MakeStageTemplates(Platform::World& world, const StageSpec& spec, const ShooterSounds& sounds);

}  // namespace Scenes
