// The loot demo's pictures, drawn in code: the four items, the chest closed and open, and the
// puff an empty chest shows.
#pragma once

namespace Platform {
class Sprite;
}

namespace Scenes::LootPictures {

enum class Item { Sword, Shield, Gem, Potion };

Platform::Sprite* ItemPicture(Item item);
Platform::Sprite* ChestClosed();
Platform::Sprite* ChestOpen();
Platform::Sprite* EmptyLoot();

}  // namespace Scenes::LootPictures
