// The screen kit: everything a scene needs to build its menus, game display, popups and end
// screens so that they look alike and work in landscape and portrait windows. Include this one
// header.
//
// Canvas and units. MakeCanvas gives a root canvas of 1280 × 720 units in a landscape window and
// 720 × 1280 in a portrait one (taller than wide), kept whole in the window: a wider window adds
// room at the sides, a taller one above and below. Every number in a Place is in those units.
//
// Places. A Place is an anchor in the parent (fractions, also the element's pivot), an offset and
// a size; Place::Stretch fills the parent, Place::Band spans its width. Every builder takes a
// Spot: one Place for both window shapes, or Spot(landscape, portrait) when the portrait screen
// arranges it differently. A label's FontSize likewise takes one size or (landscape, portrait).
// The arrangement follows the window live (Arranged, ArrangedCanvas in arrangement.h).
//
// Words. A label shows Words: a plain string as it stands, or Phrase("NAME"), the phrase book's
// text in the current language. Everything shown goes through SetWords.
//
// Colours and sizes. Palette (palette.h) holds every screen colour, Type (type_sizes.h) every
// text size; no scene declares colours of its own. No text is under Type::kMinimum units.
//
// Widgets (widgets.h, over ui_kit.h's canvas, element, panel, label, button and event system):
//   MakeBackdrop, MakeTitleBand        a menu's ground and the band with its title
//   MakeCard                           a panel with an accent stripe
//   MakeButton                         a button with a label and a focus frame (focus_frame.h)
//   MakePopup, AddAction               a shaded screen with a card and a column of buttons
//   MakeConfirm                        a yes/no question, hidden until shown
//   PopupKeys (popup_keys.h)           Cancel opens and closes a popup; keys stay inside it
//   MakeScoreBlock, MakeHeartsRow,     game display blocks: a captioned figure, a row of hearts,
//   MakeDrainIcon, MakePauseButton     a power-up icon whose ring drains, the pause button
//   MakeStars                          a row of star images to light one by one
//   MakeEndScreen (end_screen.h)       game over and victory: counting score, NEW BEST, money,
//                                      stars, and slots for a revive and a next-stage button
//   SettleKeys (settle_keys.h)         no key navigation on a screen until it has settled
// Icons (icons.h): Heart, Disc, Star, Lock, white so that an image's colour tints them.
//
// A menu, in short:
//
//   GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
//   Kit::MakeBackdrop(canvas);
//   Kit::MakeTitleBand(canvas, "MY GAME", Kit::Palette::kAccent);
//   Button& play = Kit::MakeButton(canvas, "PlayButton",
//                                  Kit::Spot(Place::Centre({0, 0}, {380, 90}), Place::Centre({0, 80}, {520, 110})),
//                                  Kit::Phrase("PLAY"), Kit::Palette::kAccent, Kit::Type::kHeading);
//   Kit::MakeEventSystem(world, &play.gameObject());
#pragma once

#include "scenes/kit/arrangement.h"
#include "scenes/kit/end_screen.h"
#include "scenes/kit/focus_frame.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/place.h"
#include "scenes/kit/popup_keys.h"
#include "scenes/kit/settle_keys.h"
#include "scenes/kit/type_sizes.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/kit/widgets.h"
