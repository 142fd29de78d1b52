// A scroll view: `content` (usually taller than the view) moves inside `viewport` (none: this
// object), which clips what lies outside it. The normalized positions say where the view stands:
// vertical 0 shows the content's bottom and 1 its top; horizontal 0 its left and 1 its right.
// A set position holds while the content grows, so a log scrolled to the bottom stays there.
// Content no larger than the view sits at its top (and left).
//
// Dragging (press, then move past the event system's drag threshold) moves the content with the
// pointer and cancels the click of a button under it; the mouse wheel over the view scrolls by
// `scrollSensitivity` canvas units a notch.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class ScrollRect : public Component {
    POCKET_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30;

    float verticalNormalizedPosition() const { return verticalPosition_; }
    void SetVerticalNormalizedPosition(float position);  // clamped to 0..1
    float horizontalNormalizedPosition() const { return horizontalPosition_; }
    void SetHorizontalNormalizedPosition(float position);  // clamped to 0..1
    // How far the content reaches past the view along each axis, in window pixels, as of the last
    // layout pass (0 when it fits).
    Vec2 hiddenPixels() const { return hidden_; }

    static void Describe(ClassBuilder<ScrollRect>& b);

private:
    friend class UiSystem;
    friend class UiLayoutPass;
    // Moves the content by a pointer motion of `deltaPixels`.
    void DragBy(Vec2 deltaPixels);
    // Scrolls by wheel notches (positive: towards the top).
    void Wheel(float notches);

    float& Position(int axis) { return axis == 0 ? horizontalPosition_ : verticalPosition_; }

    float horizontalPosition_ = 0;
    float verticalPosition_ = 1;
    Vec2 hidden_{0};
    Vec2 pixelScale_{1};
};

}  // namespace Platform
