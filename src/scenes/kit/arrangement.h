// Landscape and portrait arrangements of one screen. A window taller than wide is portrait; a
// kit canvas then lays out a 720 × 1280 reference screen instead of 1280 × 720 (ArrangedCanvas),
// and each element that has a portrait place of its own moves there (Arranged). Both follow the
// window live: a resize that crosses the square switches the arrangement in the same frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "scenes/kit/place.h"

namespace Platform {
class GameObject;
}

namespace Scenes::Kit {

enum class Orientation { Landscape, Portrait };

// The current window's shape.
Orientation CurrentOrientation();
// The canvas size, in units, that a kit canvas keeps whole in a window of that shape.
Platform::Vec2 ReferenceSize(Orientation orientation);
// Sets an element's rectangle to `place` in its parent.
void ApplyPlace(Platform::GameObject& element, const Place& place);

// On a kit canvas: sets its reference size to the window's shape.
class ArrangedCanvas : public Platform::Component {
    POCKET_COMPONENT(ArrangedCanvas)
public:
    void OnEnable() override;
    void LateUpdate() override { Follow(); }

    static void Describe(Platform::ClassBuilder<ArrangedCanvas>&) {}

private:
    void Follow();
};

// On an element: its place (and, on a text, its size) in each window shape.
class Arranged : public Platform::Component {
    POCKET_COMPONENT(Arranged)
public:
    Place landscape;
    Place portrait;
    int landscapeFontSize = 0;  // 0: the text keeps its size
    int portraitFontSize = 0;

    // At creation, and for a screen shown again: the shape the window has now.
    void OnEnable() override;
    void LateUpdate() override { Follow(); }

    static void Describe(Platform::ClassBuilder<Arranged>& b) {
        b.Field("landscape", &Arranged::landscape);
        b.Field("portrait", &Arranged::portrait);
        b.Field("landscapeFontSize", &Arranged::landscapeFontSize);
        b.Field("portraitFontSize", &Arranged::portraitFontSize);
    }

private:
    // Applies the shape's place only when the shape changed, so a frame costs one comparison.
    void Follow();
    int applied_ = -1;
};

// Gives `element` its spot and, on a text, its size in each window shape: a spot that is the
// same in both is set once, one that differs adds an Arranged.
void Arrange(Platform::GameObject& element, const Spot& spot, const FontSize* fontSize = nullptr);

}  // namespace Scenes::Kit
