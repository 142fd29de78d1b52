// The kit's basic builders: canvases, groups, panels, labels and buttons, each placed by a Spot
// (one Place, or a landscape and a portrait one) in canvas units. See kit.h for the whole kit.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/place.h"
#include "scenes/kit/type_sizes.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Scenes::Kit {

// What a label says: a text as it stands, or a phrase of the phrase book, shown in the current
// language and rewritten when the language changes. Phrase("SCORE") names a phrase; a plain
// string is shown as it is.
struct Words {
    std::string text;
    std::string phrase;  // empty: `text` as it stands

    Words(const char* literal) : text(literal) {}          // NOLINT: literal words read naturally
    Words(std::string literal) : text(std::move(literal)) {}  // NOLINT
    static Words Phrase(std::string name) {
        Words w("");
        w.phrase = std::move(name);
        return w;
    }
};
inline Words Phrase(std::string name) { return Words::Phrase(std::move(name)); }

// A root canvas drawn at `sortingOrder` (higher on top): 1280 × 720 units in a landscape window,
// 720 × 1280 in a portrait one, kept whole in the window, following resizes.
Platform::GameObject& MakeCanvas(Platform::World& world, std::string name, int sortingOrder);
// An empty element (a group) placed in `parent`.
Platform::GameObject& MakeElement(Platform::GameObject& parent, std::string name, const Spot& spot);
// A plain coloured rectangle; it catches the pointer unless `catchesPointer` is off.
Platform::Image& MakePanel(Platform::GameObject& parent, std::string name, const Spot& spot, Platform::Color color,
                           bool catchesPointer = true);
// A one-line text in its own rectangle.
Platform::Text& MakeLabel(Platform::GameObject& parent, std::string name, const Spot& spot, const Words& words,
                          FontSize fontSize, Platform::Color color = Palette::kText,
                          Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter);
// Shows `words` on `text`: a phrase through the text's PhraseLabel (added on first use), plain
// words as they stand. Every kit label goes through here.
void SetWords(Platform::Text& text, const Words& words);
// A button: a coloured rectangle with a centred label (child "Label") and a focus frame (child
// "Focus") shown while the keys and game pad point at it.
Platform::Button& MakeButton(Platform::GameObject& parent, std::string name, const Spot& spot, const Words& label,
                             Platform::Color fill = Palette::kButton, FontSize fontSize = Type::kButton,
                             Platform::Color textColor = Palette::kText);
// A scene with an interface needs one event system for keys, game pad and the pointer test.
void MakeEventSystem(Platform::World& world, Platform::GameObject* firstSelected = nullptr);

}  // namespace Scenes::Kit
