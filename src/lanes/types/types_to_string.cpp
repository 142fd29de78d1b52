/*
 * Renders the lane game's records as one line of text each, "{field: value, ...}", with the keys
 * spelled like the struct fields. Object references go through ObjectRefToString, floats through
 * FormatFloat and the other numbers through std::to_string, while strings are inserted bare, so an
 * empty one leaves nothing between its colon and the next comma or brace.
 */
#include "lanes/types/lane.h"
#include "lanes/types/powerup.h"
#include "lanes/types/shop_item.h"
#include "lanes/types/touch_function.h"

namespace Dunmarra::Types {

using Platform::FormatFloat;
using Platform::ObjectRefToString;

std::string Lane::ToString() const {
    return "{laneObject: " + ObjectRefToString(laneObject) + ", laneChance: " + std::to_string(laneChance) +
           ", laneWidth: " + FormatFloat(laneWidth) + ", itemChance: " + FormatFloat(itemChance) + "}";
}

std::string ObjectDrop::ToString() const {
    return "{droppedObject: " + ObjectRefToString(droppedObject) + ", dropChance: " + std::to_string(dropChance) + "}";
}

std::string TouchFunction::ToString() const {
    return "{functionName: " + functionName + ", targetTag: " + targetTag +
           ", functionParameter: " + FormatFloat(functionParameter) + "}";
}

// The keys are literals, "Paramater" included, so renaming a field leaves this text as it was.
std::string Powerup::ToString() const {
    return "{startFunctionA: " + startFunctionA + ", startParamaterA: " + FormatFloat(startParamaterA) +
           ", startFunctionB: " + startFunctionB + ", startParamaterB: " + FormatFloat(startParamaterB) +
           ", duration: " + FormatFloat(duration) + ", durationMax: " + FormatFloat(durationMax) +
           ", endFunctionA: " + endFunctionA + ", endParamaterA: " + FormatFloat(endParamaterA) +
           ", endFunctionB: " + endFunctionB + ", endParamaterB: " + FormatFloat(endParamaterB) +
           ", icon: " + ObjectRefToString(icon) + "}";
}

// A default item ends in "lockState: 0, costToUnlock: 100, settingKeyName: RezoruUnlock}".
std::string ShopItem::ToString() const {
    return "{itemButton: " + ObjectRefToString(itemButton) + ", lockState: " + std::to_string(lockState) +
           ", costToUnlock: " + std::to_string(costToUnlock) + ", settingKeyName: " + settingKeyName + "}";
}

}  // namespace Dunmarra::Types
