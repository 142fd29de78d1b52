// What a bonus item does when it is picked up: one named message to a tagged object, or back to
// the object that touched it.
#pragma once

#include <string>

namespace Vexmoor::Types {

struct TouchFunction {
    std::string functionName = "ChangeScore";   // empty entries are skipped
    std::string targetTag = "GameController";   // "TouchTarget": the object that touched the item
    float functionParameter = 0;                // argument sent to a tagged receiver

    std::string ToString() const;
};

}  // namespace Vexmoor::Types
