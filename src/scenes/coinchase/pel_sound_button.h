// The coin-chase screens' sound switch: a button whose opacity and label show the state and which
// turns the volume of the sources on the objects tagged `switchedTags` between on and off, kept in
// the stored setting every game's switch shares; it mutes the music with them.
#pragma once

#include <initializer_list>

#include "platform/core/game_object.h"
#include "scenes/kit/kit.h"

namespace Platform {
class Button;
}

namespace Scenes {

Platform::Button& MakePelSoundButton(Platform::GameObject& parent, const Kit::Spot& spot,
                                     std::initializer_list<const char*> switchedTags);

}  // namespace Scenes
