// The templates of a shooter stage: the unit with its shot, the enemy kinds, the boss, the bonus
// items and the popups, each wired to its components, colliders, clips and sounds.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "scenes/shooter/shooter_models.h"
#include "scenes/shooter/shooter_sounds.h"
#include "scenes/shooter/stage_plan.h"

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

// A player's unit: the name of its template (which the upgrade shop also stores its lock state
// under), its player's name (the key of its upgrades), its stats and its look.
struct UnitDesign {
    const char* templateName = "Unit";
    const char* playerName = "Warden";
    int health = 5;
    float shotDamage = 5;
    float fireRate = 0.2f;  // seconds between two shots
    Platform::GameObject& (*model)(Platform::GameObject& root) = &ShooterModels::Unit;
    Platform::Color debris{0.15f, 0.75f, 0.8f, 1};
};

// A unit template with templates of its own for its shot and effects.
Vexmoor::VexPlayer& MakeUnit(Platform::World& world, const UnitDesign& design, const ShooterSounds& sounds);

// The multiplier item starts the controller's power-up of this index.
inline constexpr int kMultiplierPowerup = 0;

StageTemplates MakeStageTemplates(Platform::World& world, const StagePlan& stage, const ShooterSounds& sounds);

}  // namespace Scenes
