// One unit on sale in the shooter's upgrade shop: its player template, whether it is bought and
// what it costs.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Vexmoor::Types {

struct ShopItem {
    Platform::ObjectRef itemIcon;  // root of a VexPlayer template: the shop model and the player
    int lockState = 0;             // 1: bought; anything else: locked
    int price = 1000;              // money needed to unlock it

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(itemIcon); }
    std::string ToString() const;
};

}  // namespace Vexmoor::Types
