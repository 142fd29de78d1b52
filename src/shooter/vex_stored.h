// What the shooter keeps in stored settings, each value declared as what it is (see
// platform/storage/stored_values.h): the only way the shooter writes them.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/stored_values.h"
#include "shooter/vex_keys.h"

namespace Vexmoor::Stored {

// The money every game earns and the shop spends, under the shop's moneySettingKey ("Money" in
// the scenes, where the games credit it).
inline Platform::Wallet Money(std::string key = Keys::kMoney) { return Platform::Wallet(std::move(key)); }

// A stage's best score of any end of a game; and its best victory, which the stage menu's stars
// count.
inline Platform::Record<float> HighScore(std::string_view scene) {
    return Platform::Record<float>(std::string(scene) + Keys::kHighScoreSuffix);
}
inline Platform::Record<float> VictoryHighScore(std::string_view scene) {
    return Platform::Record<float>(std::string(scene) + Keys::kVictoryHighScoreSuffix);
}

// A unit's upgrade of one stat under its key: the larger health or damage, the shorter pause
// between shots.
inline Platform::Record<int> IntUpgrade(std::string key, Platform::Better better) {
    return Platform::Record<int>(std::move(key), better);
}
inline Platform::Record<float> FloatUpgrade(std::string key, Platform::Better better) {
    return Platform::Record<float>(std::move(key), better);
}

// A unit bought in the shop, under the name of its model.
inline Platform::Unlock Unit(std::string modelName) { return Platform::Unlock(std::move(modelName)); }

// The unit the shop chose (its currentPlayerKey), the stage the stage menu shows (its
// stageSettingKey), and the round a revived game starts at, taken once.
inline Platform::Choice<int> CurrentPlayer(std::string key) { return Platform::Choice<int>(std::move(key)); }
inline Platform::Choice<int> CurrentStage(std::string key = Keys::kCurrentStage) {
    return Platform::Choice<int>(std::move(key));
}
inline Platform::Choice<int> ReviveLevel() { return Platform::Choice<int>(Keys::kReviveLevel); }
inline Platform::Choice<float> ReviveScore() { return Platform::Choice<float>(Keys::kReviveScore); }
inline Platform::Choice<int> ReviveCredited() { return Platform::Choice<int>(Keys::kReviveCredited); }

}  // namespace Vexmoor::Stored
