// The kit's common widgets, built from the basic builders of ui_kit.h: a screen's backdrop and
// title band, cards, popups over a game (pause, confirm), and the blocks of a game display
// (score, hearts, a power-up icon that drains, the pause button, a row of stars). See kit.h.
#pragma once

#include <string>
#include <vector>

#include "scenes/kit/ui_kit.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Scenes::Kit {

// ----- Screens

// The ground of a menu: fills the canvas, leaves the pointer alone.
Platform::Image& MakeBackdrop(Platform::GameObject& canvas, Platform::Color color = Palette::kBackdrop);
// A band across the top of the screen with its title ("Band/Title") and, when `subtitle` has
// words, a line under it ("Band/Subtitle"). Returns the band.
Platform::GameObject& MakeTitleBand(Platform::GameObject& canvas, const Words& title, Platform::Color titleColor,
                                    const Words& subtitle = "");
// A card: a filled rectangle with a coloured stripe along its top edge (child "Stripe", inside
// the edges, where a focus frame runs). `stripe` with zero opacity leaves the stripe out.
Platform::Image& MakeCard(Platform::GameObject& parent, std::string name, const Spot& spot,
                          Platform::Color fill = Palette::kCard, Platform::Color stripe = Palette::kAccent);

// ----- Popups

// A screen over a game or a menu: a shade over everything that catches the pointer (nothing
// behind it is pressed), a centred card with a title, and a column of buttons under it that
// stacks what AddAction adds, top first, and keeps it centred.
struct Popup {
    Platform::GameObject* canvas;   // its own canvas; hide and show this
    Platform::GameObject* card;     // "Card": put the popup's own lines in here
    Platform::Text* title;          // "Card/Title"
    Platform::GameObject* actions;  // "Card/Actions": the button column
};
// `cardSize` in landscape and `portraitCardSize` in portrait windows; the card's title sits
// at its top and the actions column fills its lower part from `actionsTop` units below the
// card's top edge.
Popup MakePopup(Platform::World& world, std::string name, const Words& title, Platform::Color titleColor,
                Platform::Vec2 cardSize, Platform::Vec2 portraitCardSize, float actionsTop, int sortingOrder = 5);
// A button at the end of the popup's column: `primary` wears the accent colour.
Platform::Button& AddAction(Popup& popup, std::string name, const Words& label, bool primary = false);

// A question with a yes and a no, hidden until shown ("Card/Question", "Card/Actions/Yes",
// "Card/Actions/No"). What the buttons do is the caller's; PopupKeys opens and closes it.
struct Confirm {
    Popup popup;
    Platform::Button* yes;
    Platform::Button* no;
};
Confirm MakeConfirm(Platform::World& world, std::string name, const Words& question, const Words& yes, const Words& no);

// ----- Game displays

// A figure with a caption above it on a dark backing: child "Caption" and the figure `figureName`.
Platform::Text& MakeScoreBlock(Platform::GameObject& parent, std::string name, const Spot& spot, const Words& caption,
                               const std::string& figureName = "Score", const Words& start = "0");
// A row that holds one heart, "Icon", `iconSize` square, for a game to copy once per life;
// the row lays the copies out left to right.
Platform::GameObject& MakeHeartsRow(Platform::GameObject& parent, std::string name, const Spot& spot, float iconSize);
// A power-up's icon: a disc in `color` whose fill drains clockwise as its time runs out, under
// a dark face ("Face") that stays whole, with `label` on the face ("Label"). Returns the
// draining disc, which is also the object to hide and show.
Platform::Image& MakeDrainIcon(Platform::GameObject& parent, std::string name, const Spot& spot, Platform::Color color,
                               const Words& label);
// The same with a picture (child "Picture", an icon of icons.h) in the middle instead of words.
Platform::Image& MakeDrainIcon(Platform::GameObject& parent, std::string name, const Spot& spot, Platform::Color color,
                               Platform::Sprite& picture);
// A button showing a picture (child "Picture") in `ink` on its face instead of words.
Platform::Button& MakePictureButton(Platform::GameObject& parent, std::string name, const Spot& spot, Platform::Sprite& picture,
                                    Platform::Color fill = Palette::kButton, Platform::Color ink = Palette::kText);
// The pause button: two bars on a square button. It takes no key focus: during play the
// arrows belong to the game, and a focused pause button would let Enter pause it.
Platform::Button& MakePauseButton(Platform::GameObject& parent, const Spot& spot);
// `count` star images in a row ("Star1".."StarN"), `starSize` square and `gap` apart, unlit
// (Palette::kSlot); light one by tinting it Palette::kGold.
std::vector<Platform::Image*> MakeStars(Platform::GameObject& parent, std::string name, const Spot& spot, int count,
                                        float starSize, float gap);

}  // namespace Scenes::Kit
