// The looks of the coin-chase garden, built from primitive meshes: the lawn with its fence,
// trees and flowers, the character, the critters, coins, gems and the power-up tokens. Each
// thing's moving parts sit under a child "Model", which the clips animate while the components
// move the object itself.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "scenes/coinchase/garden_plan.h"

namespace Scenes::GardenModels {

// The lawn inside `area`, the fence along its edges and the garden around it.
void Garden(Platform::World& world, const Platform::Rect& area);

// Each builds the "Model" child of `root` (and the parts around it) and returns the model.
Platform::GameObject& Character(Platform::GameObject& root);
Platform::GameObject& Critter(Platform::GameObject& root, const CritterKind& kind);
Platform::GameObject& Coin(Platform::GameObject& root);
Platform::GameObject& Gem(Platform::GameObject& root);
Platform::GameObject& PowerToken(Platform::GameObject& root, Power power, Platform::Color color);

// The character's shield bubble and red aura, hidden until a power-up shows them.
Platform::GameObject& Shield(Platform::GameObject& root);
Platform::GameObject& Aura(Platform::GameObject& root);

}  // namespace Scenes::GardenModels
