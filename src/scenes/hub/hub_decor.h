// The hub's decorations, drawn in code: a pointing hand for the hint hands, and the mascots
// the title band sometimes shows.
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "scenes/kit/place.h"

namespace Scenes::HubDecor {

// A hand pointing up, at `spot`; it leaves the pointer alone.
Platform::GameObject& MakeHand(Platform::GameObject& parent, std::string name, const Kit::Spot& spot);
// Three mascots of different colours, all at `spot`, for a RandomShowCharacter to choose from.
std::vector<Platform::ObjectRef> MakeMascots(Platform::GameObject& parent, const Kit::Spot& spot);

}  // namespace Scenes::HubDecor
