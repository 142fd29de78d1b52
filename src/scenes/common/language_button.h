// The language button of the hub and the menus: a round badge, red for Chinese and blue for
// English, with the current language's short name on it; a press switches every text at once.
#pragma once

#include "platform/core/game_object.h"
#include "scenes/kit/place.h"

namespace Platform {
class Button;
}

namespace Scenes {

Platform::Button& MakeLanguageButton(Platform::GameObject& parent, const Kit::Spot& spot);

}  // namespace Scenes
