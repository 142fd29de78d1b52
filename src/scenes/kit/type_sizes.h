// Type sizes, in canvas units. A kit canvas is 1280 × 720 units in landscape windows and
// 720 × 1280 in portrait ones, each kept whole in the window, so a unit is a window pixel at
// those sizes and never less than 0.56 of one; no text uses less than kMinimum.
#pragma once

namespace Scenes::Kit::Type {

inline constexpr int kHero = 92;     // the app's name on the title screen
inline constexpr int kTitle = 64;    // a screen's title
inline constexpr int kHeading = 48;  // a card's title; the big number of a display
inline constexpr int kLarge = 38;    // a figure beside a caption; arrows
inline constexpr int kButton = 30;   // a button's label
inline constexpr int kBody = 26;     // running words
inline constexpr int kCaption = 20;  // the small word over a figure
inline constexpr int kHint = 17;     // key hints, prices under a button
inline constexpr int kMinimum = 14;  // the floor for any text

}  // namespace Scenes::Kit::Type
