// The colours of every screen, in one place: menus, game displays, popups and end screens take
// their colours from here so that they match. Each name says what the colour is for; a game
// adds its own accent here rather than in its scene files.
#pragma once

#include "platform/core/math.h"

namespace Scenes::Kit::Palette {

using Platform::Color;

// Grounds, back to front.
inline constexpr Color kBackdrop{0.05f, 0.06f, 0.11f, 1};  // behind every menu
inline constexpr Color kSky{0.07f, 0.09f, 0.13f, 1};       // a menu's 3D view behind its interface
inline constexpr Color kMenuAmbient{0.35f, 0.38f, 0.45f, 1};  // the light in a menu's 3D view
inline constexpr Color kPlinth{0.2f, 0.24f, 0.32f, 1};       // the stand a menu shows a model on
inline constexpr Color kBand{0.1f, 0.12f, 0.22f, 1};       // the title band across a screen's top
inline constexpr Color kCard{0.12f, 0.17f, 0.26f, 1};      // a card on a backdrop
inline constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.94f};  // a card over a running game
inline constexpr Color kHudBack{0.1f, 0.12f, 0.18f, 0.85f};  // behind a game display's numbers
inline constexpr Color kHudBackLight{0.1f, 0.12f, 0.18f, 0.55f};  // behind a display's buttons over the game
inline constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.78f};   // dims the game behind a popup
inline constexpr Color kVeil{0.02f, 0.02f, 0.04f, 1};        // the fade between scenes
inline constexpr Color kClear{0, 0, 0, 0};

// Controls.
inline constexpr Color kButton{0.18f, 0.23f, 0.33f, 1};   // an ordinary button
inline constexpr Color kAccent{0.95f, 0.45f, 0.2f, 1};    // the main action of a screen; the shooter's colour
inline constexpr Color kLanes{0.3f, 0.78f, 0.42f, 1};     // the lane game's colour
inline constexpr Color kLanesDeep{0.1f, 0.38f, 0.2f, 1};  // its buttons: white words read on it, and it stands off the grass
inline constexpr Color kGarden{0.95f, 0.5f, 0.72f, 1};    // the coin-chase game's colour
inline constexpr Color kSound{0.2f, 0.55f, 0.5f, 1};     // the sound switch (dimmed while off)
inline constexpr Color kToggle{0.2f, 0.4f, 0.55f, 1};    // a switch that names its state (repeat, mute)
inline constexpr Color kBuy{0.2f, 0.58f, 0.36f, 1};       // a purchase that can be made
inline constexpr Color kDisabled{0.22f, 0.24f, 0.29f, 1};  // a button that cannot be pressed now
inline constexpr Color kFocus{1, 0.93f, 0.6f, 1};          // the frame of the focused button

inline constexpr Color kLockedLight{0.22f, 0.22f, 0.25f, 1};  // the stripes a locked model wears
inline constexpr Color kLockedDark{0.08f, 0.08f, 0.1f, 1};

// Words and figures.
inline constexpr Color kText{0.9f, 0.94f, 1, 1};
inline constexpr Color kTextDim{0.9f, 0.94f, 1, 0.62f};  // captions and hints
inline constexpr Color kInk{0.04f, 0.05f, 0.08f, 1};     // dark text on a light icon
inline constexpr Color kGold{1, 0.8f, 0.25f, 1};         // scores, money, stars
inline constexpr Color kSlot{0.2f, 0.23f, 0.3f, 1};      // an empty bar, an unlit star

// Game displays.
inline constexpr Color kHeart{1, 0.3f, 0.35f, 1};   // health, losses, a boss's bar
inline constexpr Color kProgress{1, 0.55f, 0.2f, 1};  // a round's progress
inline constexpr Color kGem{0.35f, 0.85f, 1, 1};    // a score multiplier
inline constexpr Color kSand{1, 0.78f, 0.4f, 1};    // a slow motion
inline constexpr Color kWin{0.45f, 0.95f, 0.55f, 1};  // a new best
// The ad overlay and the log console.
inline constexpr Color kAdScreen{0.02f, 0.02f, 0.04f, 1};       // the ground an ad plays on
inline constexpr Color kAdArt{0.06f, 0.08f, 0.13f, 1};          // the advertised game's picture
inline constexpr Color kConsolePaper{0.03f, 0.04f, 0.08f, 0.94f};  // the log console's panel, under light lines

// `color` with its opacity set to `alpha`.
constexpr Color WithAlpha(Color color, float alpha) { return Color{color.r, color.g, color.b, alpha}; }

}  // namespace Scenes::Kit::Palette
