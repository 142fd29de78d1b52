/*
 * Builds one-line texts of the game's data types by joining labels and values in a fixed order.
 * Numbers and object references are converted on the way, while strings go in as they are, without
 * quotes or escapes.
 */
#include "platform/core/field_traits.h"
#include "shooter/types/powerup.h"
#include "shooter/types/round.h"
#include "shooter/types/touch_function.h"

namespace Vexmoor::Types {

using Platform::FormatFloat;

// `bossDelay` is written even when the round has no boss.
std::string Round::ToString() const {
    return "{roundName: " + roundName + ", enemyCount: " + std::to_string(enemyCount) +
           ", enemySpeed: " + FormatFloat(enemySpeed) + ", spawnDelay: " + FormatFloat(spawnDelay) +
           ", enemyBoss: " + Platform::ObjectRefToString(enemyBoss) + ", bossDelay: " + FormatFloat(bossDelay) + "}";
}

// The labels follow the field names letter for letter, "startParamater" and "endParamater"
// included.
std::string Powerup::ToString() const {
    return "{startFunction: " + startFunction + ", startParamater: " + FormatFloat(startParamater) +
           ", duration: " + FormatFloat(duration) + ", durationMax: " + FormatFloat(durationMax) +
           ", endFunction: " + endFunction + ", endParamater: " + FormatFloat(endParamater) +
           ", icon: " + Platform::ObjectRefToString(icon) + "}";
}

std::string TouchFunction::ToString() const {
    return "{functionName: " + functionName + ", targetTag: " + targetTag +
           ", functionParameter: " + FormatFloat(functionParameter) + "}";
}

}  // namespace Vexmoor::Types
