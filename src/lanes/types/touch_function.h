// What a block does to the game when the character touches it: one named message to a tagged
// object, or back to the touching object itself ("TouchTarget", which receives the block).
#pragma once

#include <string>

namespace Dunmarra::Types {

struct TouchFunction {
    std::string functionName = "CancelMove";  // empty: nothing is sent
    std::string targetTag = "Player";         // "TouchTarget": the touching object; empty: nobody
    float functionParameter = 0;              // the argument sent to a tagged receiver

    std::string ToString() const;
};

}  // namespace Dunmarra::Types
