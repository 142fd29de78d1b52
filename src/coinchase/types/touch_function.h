// One action of an enemy or item when the character touches it: a named message to a tagged
// object, or back to the touched object itself.
#pragma once

#include <string>

namespace Pelbrook::Types {

struct TouchFunction {
    std::string functionName = "ChangeScore";  // empty: the entry is skipped
    std::string targetTag = "GameController";  // "TouchTarget": the touched object; empty: nothing
    float functionParameter = 0;               // argument sent to a tagged receiver

    std::string ToString() const;
};

}  // namespace Pelbrook::Types
