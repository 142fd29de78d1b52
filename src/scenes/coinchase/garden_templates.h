// The templates of the coin-chase garden: the character with its effects, the critters, and the
// coins, gems and power-up tokens, each wired to its components, trigger volume, clips and sounds.
#pragma once

#include <vector>

#include "coinchase/types/spawn.h"
#include "platform/core/game_object.h"
#include "scenes/coinchase/garden_plan.h"
#include "scenes/coinchase/garden_sounds.h"

namespace Scenes {

struct GardenTemplates {
    Platform::GameObject* character;
    std::vector<Pelbrook::Types::Spawn> critters;  // weighted
    std::vector<Pelbrook::Types::Spawn> items;     // weighted: coins, gems and the power-up tokens
};

GardenTemplates MakeGardenTemplates(Platform::World& world, const GardenPlan& plan, const GardenSounds& sounds);

}  // namespace Scenes
