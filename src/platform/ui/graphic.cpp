/*
 * Multiplies a graphic's colour by its tint and tests points against the rectangles stored by the
 * last layout pass.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

Color Graphic::drawColor() const {
    // Channels multiply one by one: a colour alpha of 0.5 under a tint alpha of 0.5 draws at 0.25.
    return Color{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 windowPoint) const {
    if (!windowRect_.Contains(windowPoint)) return false;
    return !clipped_ || clipRect_.Contains(windowPoint);
}

}  // namespace Platform
