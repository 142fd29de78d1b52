/*
 * Builds one-line texts of the menu's data types, with labels equal to the field names; strings go
 * in without quotes or escapes, so the result suits reading rather than parsing.
 */
#include "platform/core/field_traits.h"
#include "shooter/types/shop_item.h"
#include "shooter/types/stage.h"

namespace Vexmoor::Types {

std::string Stage::ToString() const {
    return "{stageName: " + stageName + ", sceneName: " + sceneName +
           ", highscore: " + Platform::FormatFloat(highscore) + ", starsToUnlock: " + std::to_string(starsToUnlock) + "}";
}

std::string ShopItem::ToString() const {
    return "{itemIcon: " + Platform::ObjectRefToString(itemIcon) + ", lockState: " + std::to_string(lockState) +
           ", price: " + std::to_string(price) + "}";
}

}  // namespace Vexmoor::Types
