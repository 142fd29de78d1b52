// The one best score a player sees for a shooter stage. A stage stores two records, the best of
// any game (scene + "HighScore", raised at a game over) and the best victory (scene +
// "Ardentor_HighScore", raised at a victory, which the stars count); both keys stay as they are,
// and every screen that shows "the best" of a stage shows the larger of the two.
#pragma once

#include <string_view>

namespace Vexmoor {

// The larger of the stage's two stored records; a damaged value (not a number, infinite or below
// 0) counts as 0.
float StageBest(std::string_view sceneName);

}  // namespace Vexmoor
