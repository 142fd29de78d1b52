/*
 * Renders the coin-chase records as one line of text in the form {field: value, ...}. A default
 * Level reads {scoreToNextLevel: 200, enemyLimit: 1}.
 */
#include "coinchase/types/level.h"
#include "coinchase/types/powerup.h"
#include "coinchase/types/spawn.h"
#include "coinchase/types/touch_function.h"

namespace Pelbrook::Types {

using Platform::FormatFloat;

std::string Level::ToString() const {
    return "{scoreToNextLevel: " + std::to_string(scoreToNextLevel) + ", enemyLimit: " + std::to_string(enemyLimit) + "}";
}

std::string Spawn::ToString() const {
    return "{spawnObject: " + Platform::ObjectRefToString(spawnObject) + ", spawnChance: " + std::to_string(spawnChance) + "}";
}

std::string TouchFunction::ToString() const {
    // Strings go in without quotes or escapes, so an empty functionName leaves nothing between its
    // label and the comma.
    return "{functionName: " + functionName + ", targetTag: " + targetTag +
           ", functionParameter: " + FormatFloat(functionParameter) + "}";
}

std::string Powerup::ToString() const {
    // While the power-up runs, duration prints as the time left; durationMax holds the authored
    // length.
    return "{startFunction: " + startFunction + ", startParamater: " + FormatFloat(startParamater) +
           ", duration: " + FormatFloat(duration) + ", durationMax: " + FormatFloat(durationMax) +
           ", endFunction: " + endFunction + ", endParamater: " + FormatFloat(endParamater) +
           ", icon: " + Platform::ObjectRefToString(icon) + "}";
}

}  // namespace Pelbrook::Types
