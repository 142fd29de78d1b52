// The shooter's upgrade shop as a screen: a canvas over the menu that leaves the middle of the
// view to the spinning model, with the paging arrows, the price-or-GO button, the three upgrade
// rows (bar, number, buy button), the money line and a way back. The shop and its units live on
// across scenes; the menu builds them on its first visit only.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Vexmoor {
class VexShop;
}

namespace Scenes {

// Where the shop shows its model, in world space; the menu's camera looks at it.
inline const Platform::Vec3 kShopModelPosition{-1.25f, 0.35f, 0};

// Builds the shop (closed) with its units; it persists from then on.
Vexmoor::VexShop& MakeShopScreen(Platform::World& world);

}  // namespace Scenes
