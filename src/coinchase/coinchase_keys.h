// The names the coin-chase components and the scenes that author them share: scene names, the
// stored high score's key, tags, object paths under the screens, phrase names, and the states
// and parameters of the characters' state machines.
#pragma once

namespace Pelbrook::Keys {

// Scenes.
inline constexpr const char* kMenuScene = "PelMenu";
inline constexpr const char* kGameScene = "PelGame";

// The stored best score: the active scene's name followed directly by this suffix (a float).
inline constexpr const char* kHighScoreSuffix = "Quillby_HighScore";
// Set once a player has read the how-to card of the garden; its first game shows the card.
inline constexpr const char* kHowToSeenKey = "Quillby_HowToSeen";

// Tags.
inline constexpr const char* kGameControllerTag = "GameController";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kMainCameraTag = "MainCamera";
inline constexpr const char* kTouchTarget = "TouchTarget";  // a touch function's "the touched object"

// Children of the screens that the controller writes into.
inline constexpr const char* kScoreTextPath = "Base/Texts/TextScore";
inline constexpr const char* kHighScoreTextPath = "Base/Texts/TextHighScore";
inline constexpr const char* kLabelChild = "Text";  // the level number, the level-up banner

// Phrases the controller looks up.
inline constexpr const char* kScorePhrase = "SCORE";
inline constexpr const char* kHighScorePhrase = "HIGH SCORE";
inline constexpr const char* kLevelPhrase = "LEVEL ";

// State-machine names: an enemy waits in "Spawn" (layer 0); "Speed" and "IsFlying" drive the
// characters' clips.
inline constexpr const char* kSpawnState = "Spawn";
inline constexpr const char* kSpeedParameter = "Speed";
inline constexpr const char* kFlyingParameter = "IsFlying";

}  // namespace Pelbrook::Keys
