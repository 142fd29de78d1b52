// The names the lane game's components and scenes share: stored-setting keys, tags, the child
// names the components look for on the screens, and the direction words of a hop.
#pragma once

namespace Dunmarra::Keys {

// Stored settings. A scene's best score is kept under the scene's name followed by the suffix.
inline constexpr const char* kHighScoreSuffix = "Dunmarra_HighScore";
inline constexpr const char* kCoins = "Dunmarra_Coins";
inline constexpr const char* kCurrentPlayer = "Dunmarra_CurrentPlayer";
inline constexpr const char* kSoundVolume = "SoundVolume";

// Tags.
inline constexpr const char* kGameController = "GameController";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kTouchTarget = "TouchTarget";

// Children the components find by name.
inline constexpr const char* kTextScore = "TextScore";
inline constexpr const char* kTextHighScore = "TextHighScore";
inline constexpr const char* kFillAmount = "FillAmount";
inline constexpr const char* kTextPrice = "TextPrice";

// Hop directions, as the controller, the keys and the move buttons word them.
inline constexpr const char* kForward = "forward";
inline constexpr const char* kBackward = "backward";
inline constexpr const char* kLeft = "left";
inline constexpr const char* kRight = "right";
inline constexpr const char* kNoMove = "stop";  // the empty move queue

}  // namespace Dunmarra::Keys
