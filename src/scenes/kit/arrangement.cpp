/*
 * Turns the window's shape into rectangles for UI elements. Arrange places an element at creation
 * and attaches an Arranged only when its spot or font size differs between the two shapes.
 * Arranged and ArrangedCanvas then ask CurrentOrientation again in each LateUpdate, so elements
 * and canvas switch on the same test.
 */
#include "scenes/kit/arrangement.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Scenes::Kit {

using namespace Platform;

std::string Place::ToString() const {
    char text[160];
    std::snprintf(text, sizeof text, "anchor (%g, %g) position (%g, %g) size (%g, %g)", double(anchor.x),
                  double(anchor.y), double(position.x), double(position.y), double(size.x), double(size.y));
    return text;
}

Orientation CurrentOrientation() {
    // The strict comparison makes a square window landscape: 800 × 800 gets the 1280 × 720
    // reference.
    return Screen::height() > Screen::width() ? Orientation::Portrait : Orientation::Landscape;
}

Vec2 ReferenceSize(Orientation orientation) {
    return orientation == Orientation::Portrait ? Vec2(720, 1280) : Vec2(1280, 720);
}

void ApplyPlace(GameObject& element, const Place& place) {
    RectTransform* rect = element.GetComponent<RectTransform>();
    if (!rect) rect = &element.AddComponent<RectTransform>();
    // A negative size stretches that axis: the anchors go to 0 and 1 and the size delta to 0, so
    // (-1, 40) spans the parent's width and is 40 high.
    const bool stretchX = place.size.x < 0, stretchY = place.size.y < 0;
    rect->anchorMin = Vec2(stretchX ? 0 : place.anchor.x, stretchY ? 0 : place.anchor.y);
    rect->anchorMax = Vec2(stretchX ? 1 : place.anchor.x, stretchY ? 1 : place.anchor.y);
    // With the pivot on the anchor, anchor (0.5, 1) and position (0, -40) put the top edge 40
    // below the parent's top.
    rect->pivot = place.anchor;
    rect->sizeDelta = Vec2(stretchX ? 0 : place.size.x, stretchY ? 0 : place.size.y);
    rect->SetAnchoredPosition(place.position);
}

void ArrangedCanvas::OnEnable() { Follow(); }

void ArrangedCanvas::Follow() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->referenceResolution = ReferenceSize(CurrentOrientation());
}

void Arranged::OnEnable() { Follow(); }

void Arranged::Follow() {
    const int shape = int(CurrentOrientation());
    // applied_ starts at -1, which matches no orientation, so the first call always applies a
    // place.
    if (shape == applied_) return;
    applied_ = shape;
    const bool portraitNow = shape == int(Orientation::Portrait);
    ApplyPlace(gameObject(), portraitNow ? portrait : landscape);
    const int size = portraitNow ? portraitFontSize : landscapeFontSize;
    if (Text* text = GetComponent<Text>(); text && size > 0) text->fontSize = size;
}

void Arrange(GameObject& element, const Spot& spot, const FontSize* fontSize) {
    const bool sameFont = !fontSize || fontSize->SameInBoth();
    if (spot.SameInBoth() && sameFont) {
        ApplyPlace(element, spot.landscape);
        if (fontSize)
            if (Text* text = element.GetComponent<Text>()) text->fontSize = fontSize->landscape;
        return;
    }
    ApplyPlace(element, CurrentOrientation() == Orientation::Portrait ? spot.portrait : spot.landscape);
    // The fields must be filled before the first Follow, which records the shape and would not
    // read them again until it changes. The font size on this path is set there too.
    element.AddComponent<Arranged>([&](Arranged& a) {
        a.landscape = spot.landscape;
        a.portrait = spot.portrait;
        if (fontSize) {
            a.landscapeFontSize = fontSize->landscape;
            a.portraitFontSize = fontSize->portrait;
        }
    });
}

}  // namespace Scenes::Kit
