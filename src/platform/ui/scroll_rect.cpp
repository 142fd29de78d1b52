/*
 * Turns pointer drags and wheel notches into changes of the two stored positions; the content
 * itself is not moved here. Both divide by `hidden_`, so an axis with nothing hidden ignores them.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// std::clamp would pass not-a-number through, and it would then survive every later drag.
float ClampPosition(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void ScrollRect::SetVerticalNormalizedPosition(float position) { verticalPosition_ = ClampPosition(position); }

void ScrollRect::SetHorizontalNormalizedPosition(float position) { horizontalPosition_ = ClampPosition(position); }

void ScrollRect::DragBy(Vec2 deltaPixels) {
    // The content follows the pointer: moving it up shows what lies below, towards position 0.
    if (horizontal && hidden_.x > 0) horizontalPosition_ = ClampPosition(horizontalPosition_ - deltaPixels.x / hidden_.x);
    // With 400 pixels hidden, dragging up 100 from position 1 gives 0.75.
    if (vertical && hidden_.y > 0) verticalPosition_ = ClampPosition(verticalPosition_ - deltaPixels.y / hidden_.y);
}

// Vertical scrolling wins; the horizontal axis moves only when the vertical one cannot.
void ScrollRect::Wheel(float notches) {
    // Still canvas units: `pixelScale_` converts them below to match `hidden_`.
    const float pixels = notches * scrollSensitivity;
    if (vertical && hidden_.y > 0) verticalPosition_ = ClampPosition(verticalPosition_ + pixels * pixelScale_.y / hidden_.y);
    else if (horizontal && hidden_.x > 0)
        horizontalPosition_ = ClampPosition(horizontalPosition_ - pixels * pixelScale_.x / hidden_.x);
}

void ScrollRect::Describe(ClassBuilder<ScrollRect>& b) {
    b.EngineComponent();
    b.Field("content", &ScrollRect::content);
    b.Field("viewport", &ScrollRect::viewport);
    b.Field("horizontal", &ScrollRect::horizontal);
    b.Field("vertical", &ScrollRect::vertical);
    b.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    b.Field("horizontalNormalizedPosition", &ScrollRect::horizontalPosition_);
    b.Field("verticalNormalizedPosition", &ScrollRect::verticalPosition_);
    // Bound to the setters, so arguments are clamped.
    b.Op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
    b.Op("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

}  // namespace Platform
