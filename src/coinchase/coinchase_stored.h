// What the coin-chase game keeps in stored settings, declared as what it is (see
// platform/storage/stored_values.h): the only way the coin-chase game writes it.
#pragma once

#include <string>
#include <string_view>

#include "coinchase/coinchase_keys.h"
#include "platform/storage/stored_values.h"

namespace Pelbrook::Stored {

// A scene's best score.
inline Platform::Record<float> HighScore(std::string_view scene) {
    return Platform::Record<float>(std::string(scene) + Keys::kHighScoreSuffix);
}

// Whether the player has read the garden's how-to card (its first game shows it).
inline Platform::Unlock HowToSeen() { return Platform::Unlock(Keys::kHowToSeenKey); }

}  // namespace Pelbrook::Stored
