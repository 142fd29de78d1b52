// The units the shooter's upgrade shop sells: each a player template with its own look, stats
// and price. The first is free and bought from the start.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "scenes/shooter/shooter_sounds.h"
#include "shooter/types/shop_item.h"

namespace Scenes {

// Makes the units' templates and returns them as the shop's items, in display order.
std::vector<Vexmoor::Types::ShopItem> MakeShopUnits(Platform::World& world, const ShooterSounds& sounds);

}  // namespace Scenes
