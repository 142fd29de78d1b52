// One level of a coin-chase game: the total score that ends it and how many enemies may be out
// at once while it lasts.
#pragma once

#include <string>

namespace Pelbrook::Types {

struct Level {
    int scoreToNextLevel = 200;  // an absolute score, not an amount per level
    int enemyLimit = 1;          // the most enemies alive at once

    std::string ToString() const;
};

}  // namespace Pelbrook::Types
