// What every screen reached from the hub (the hub itself, music, loot demo, ads test) starts
// with: game time running again, the main camera over the kit's backdrop colour, and the menus'
// sound object with its clicks.
#pragma once

#include "scenes/common/menu_audio.h"

namespace Platform {
class World;
}

namespace Scenes::MenuScreen {

// Makes the time-scale restorer, the tagged main camera and the menus' sound object in `world`;
// returns the menu clicks to hang on its buttons.
MenuAudio::Clips Begin(Platform::World& world);

}  // namespace Scenes::MenuScreen
