// Small builders for screen interfaces: canvases, panels, labels and buttons placed by anchor,
// position and size in canvas units (a 1280 × 720 reference screen that scales with the window
// and stays whole in it: wider windows add room at the sides, taller ones above and below).
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/text_anchor.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Scenes::Kit {

// Where an element sits in its parent: `anchor` (fractions of the parent, also the element's
// pivot), the offset from it and the size. Stretch() fills the parent; Band() spans its width.
struct Place {
    Platform::Vec2 anchor{0.5f, 0.5f};
    Platform::Vec2 position{0};
    Platform::Vec2 size{100, 100};

    static Place Stretch() { return Place{{0.5f, 0.5f}, {0, 0}, {-1, -1}}; }
    // A strip across the whole width, `height` tall, at `anchorY` of the parent's height.
    static Place Band(float anchorY, float offsetY, float height) { return Place{{0.5f, anchorY}, {0, offsetY}, {-1, height}}; }
    static Place At(Platform::Vec2 anchor, Platform::Vec2 position, Platform::Vec2 size) {
        return Place{anchor, position, size};
    }
    static Place Centre(Platform::Vec2 position, Platform::Vec2 size) { return Place{{0.5f, 0.5f}, position, size}; }
};

// A root canvas drawn at `sortingOrder` (higher on top).
Platform::GameObject& MakeCanvas(Platform::World& world, std::string name, int sortingOrder);
// An empty element (a group) placed in `parent`.
Platform::GameObject& MakeElement(Platform::GameObject& parent, std::string name, const Place& place);
// A plain coloured rectangle; it catches the pointer unless `catchesPointer` is off.
Platform::Image& MakePanel(Platform::GameObject& parent, std::string name, const Place& place, Platform::Color color,
                           bool catchesPointer = true);
// A text in its own rectangle.
Platform::Text& MakeLabel(Platform::GameObject& parent, std::string name, const Place& place, std::string text,
                          int fontSize, Platform::Color color,
                          Platform::TextAnchor alignment = Platform::TextAnchor::MiddleCenter);
// A button: a coloured rectangle with a centred label (child "Label").
Platform::Button& MakeButton(Platform::GameObject& parent, std::string name, const Place& place, std::string label,
                             Platform::Color fill, Platform::Color textColor, int fontSize = 30);
// A scene with an interface needs one event system for keys, game pad and the pointer test.
void MakeEventSystem(Platform::World& world, Platform::GameObject* firstSelected = nullptr);

}  // namespace Scenes::Kit
