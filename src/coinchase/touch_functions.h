// Runs the touch functions of an enemy or item, the one way both act on the rest of the game:
// each entry sends its message either back to the touched object (target "TouchTarget", with the
// sender's object as the argument) or to the first object with its tag (with its parameter).
#pragma once

#include <vector>

#include "coinchase/types/touch_function.h"
#include "platform/core/game_object.h"

namespace Pelbrook {

// Runs `functions` in list order for `sender` touched by `touched`. Entries with an empty name or
// tag send nothing; a tag that no object carries is an error line, and the others still run.
void RunTouchFunctions(Platform::GameObject& sender, const std::vector<Types::TouchFunction>& functions,
                       Platform::GameObject& touched);

}  // namespace Pelbrook
