// One character on sale in the lane game's shop: its button, whether it is unlocked, its price
// and the stored-setting key of its lock state.
#pragma once

#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/handle.h"

namespace Dunmarra::Types {

struct ShopItem {
    Platform::ObjectRef itemButton;  // an image tinted by the shop, with a child "TextPrice"
    int lockState = 0;               // 0 or less: locked; the default before anything is stored
    int costToUnlock = 100;
    std::string settingKeyName = "RezoruUnlock";

    void VisitRefs(Platform::RefVisitor& v) { v.Visit(itemButton); }
    std::string ToString() const;
};

}  // namespace Dunmarra::Types
