/*
 * Works out how many window pixels one canvas unit covers, and finds the outermost canvas above an
 * object. ScaleFor holds the arithmetic for a given window size; PixelScale feeds it the current
 * screen, and Size divides that screen by the result.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/screen.h"

namespace Platform {

float Canvas::ScaleFor(Vec2 screenSize) const {
    // A zero or negative factor falls back to 1, since Size divides by the result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    // Blending the two ratios in log space keeps the scale fair for wide and tall windows alike:
    // half way between 2x and 0.5x is 1x, not 1.25x.
    if (scaleMode == CanvasScaleMode::Expand)
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    // For a reference of 800x600 and a window of 1600x600, w is 1 and h is 0, so a match of 0.5
    // gives 2^0.5, about 1.41.
    const float w = std::log2(screenSize.x / referenceResolution.x);
    const float h = std::log2(screenSize.y / referenceResolution.y);
    const float m = Clamp01(matchWidthOrHeight);
    return std::exp2(w + (h - w) * m);
}

float Canvas::PixelScale() const { return ScaleFor(Vec2(Screen::width(), Screen::height())); }

Vec2 Canvas::Size() const { return Vec2(Screen::width(), Screen::height()) / PixelScale(); }

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk starts at the object itself and goes on past the first canvas found, so the one
    // nearest the top wins.
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Describe(ClassBuilder<Canvas>& b) {
    b.Field("sortingOrder", &Canvas::sortingOrder);
    b.Field("scaleMode", &Canvas::scaleMode);
    b.Field("referenceResolution", &Canvas::referenceResolution);
    b.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    b.Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace Platform
