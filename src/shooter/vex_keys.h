// The names the shooter's components and its scenes must spell alike: stored-setting keys and
// the object paths the components look up in the screens a scene builds. Spelt here once.
#pragma once

namespace Vexmoor::Keys {

// ----- Stored settings

// The money every game earns and the shop spends (the shop's moneySettingKey in the scenes).
inline constexpr const char* kMoney = "Money";
// Scene name + this: the best score of any game of that stage, game over included.
inline constexpr const char* kHighScoreSuffix = "HighScore";
// Scene name + this: the best victory score of that stage, which the stage menu's stars count.
inline constexpr const char* kVictoryHighScoreSuffix = "Ardentor_HighScore";

// The stage the stage menu shows (its selector's default key); a next-stage button sets it too.
inline constexpr const char* kCurrentStage = "Ardentor_CurrentStage";
// The round a revived game starts at: written by the revive, taken once by the next start.
inline constexpr const char* kReviveLevel = "Tolvane_Ardentor_CurrentLevel";
// The score and the part of it credited as money that a revived game goes on with, taken once.
inline constexpr const char* kReviveScore = "Tolvane_Ardentor_ReviveScore";
inline constexpr const char* kReviveCredited = "Tolvane_Ardentor_ReviveCredited";

// ----- Objects under the controller's game canvas

inline constexpr const char* kProgress = "Progress";  // round badge and kill bar
inline constexpr const char* kHealth = "Health";      // the row of health icons
inline constexpr const char* kHealthIcon = "Icon";    // in kHealth: the icon copied per point
inline constexpr const char* kLabel = "Text";         // in kProgress, the round announcement and score popups
inline constexpr const char* kFill = "Full";          // in kProgress and each shop stat: the filled bar

// ----- Objects under the game-over and victory canvases

inline constexpr const char* kTextScore = "TextScore";
inline constexpr const char* kTextHighScore = "TextHighScore";

// ----- The shop's canvas: one row per stat under "Base/Stats", each with a bar and a number

inline constexpr const char* kShopStats = "Base/Stats";
inline constexpr const char* kShopHealth = "Health";  // the rows' names
inline constexpr const char* kShopDamage = "Damage";
inline constexpr const char* kShopFireRate = "FireRate";
inline constexpr const char* kShopHealthFill = "Base/Stats/Health/Full";  // the same rows' kFill and kLabel
inline constexpr const char* kShopHealthText = "Base/Stats/Health/Text";
inline constexpr const char* kShopDamageFill = "Base/Stats/Damage/Full";
inline constexpr const char* kShopDamageText = "Base/Stats/Damage/Text";
inline constexpr const char* kShopFireRateFill = "Base/Stats/FireRate/Full";
inline constexpr const char* kShopFireRateText = "Base/Stats/FireRate/Text";

}  // namespace Vexmoor::Keys
