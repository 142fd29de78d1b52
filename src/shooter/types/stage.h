// One stage of the shooter's stage selector: the scene it loads, its title, the stars it needs
// before it can be started, and its best victory score.
#pragma once

#include <string>

namespace Vexmoor::Types {

struct Stage {
    std::string stageName;              // phrase name of the stage's title
    std::string sceneName = "Level1";   // scene it loads; also the prefix of its victory key
    float highscore = 0;                // best victory score, whole after loading
    int starsToUnlock = 0;              // total stars of all stages needed to start it

    std::string ToString() const;
};

}  // namespace Vexmoor::Types
