// What the lane game keeps in stored settings, each value declared as what it is (see
// platform/storage/stored_values.h): the only way the lane game writes them.
#pragma once

#include <string>
#include <string_view>

#include "lanes/lane_keys.h"
#include "platform/storage/stored_values.h"

namespace Dunmarra::Stored {

// The coins every game adds its score to and the shop spends (the controller's and the shop's
// coinsSettingKey).
inline Platform::Wallet Coins(std::string key = Keys::kCoins) { return Platform::Wallet(std::move(key)); }

// A level's best score.
inline Platform::Record<int> HighScore(std::string_view scene) {
    return Platform::Record<int>(std::string(scene) + Keys::kHighScoreSuffix);
}

// A character bought in the shop, under its item's settingKeyName.
inline Platform::Unlock Character(std::string lockKey) { return Platform::Unlock(std::move(lockKey)); }

// The character chosen to play (the shop's settingKeyName).
inline Platform::Choice<int> CurrentPlayer(std::string key = Keys::kCurrentPlayer) {
    return Platform::Choice<int>(std::move(key));
}

}  // namespace Dunmarra::Stored
