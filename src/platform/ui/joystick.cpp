/*
 * Turns a held pointer or the input axes into a stick value within the unit circle and moves the
 * handle to match. Press and DragTo only store the drag value; Refresh picks the source and hands
 * it to SetValue, which applies the dead zone, stores both axes and places the handle.
 */
#include "platform/ui/joystick.h"

#include <cmath>

#include "platform/input/input.h"

namespace Platform {

namespace {
Vec2 ClampToRim(Vec2 v) {
    // Only lengths above 1 are scaled: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as it is.
    const float len = glm::length(v);
    return len > 1 ? v / len : v;
}
}  // namespace

void Joystick::Press(int pointerId, Vec2 windowPoint) {
    pointerId_ = pointerId;
    DragTo(windowPoint);
}

void Joystick::DragTo(Vec2 windowPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->laidOut().WindowRect();
    const Vec2 half(r.width * 0.5f, r.height * 0.5f);
    // An empty rectangle would mean dividing by zero below, so it reads as a centred stick.
    if (half.x <= 0 || half.y <= 0) {
        dragValue_ = Vec2(0);
        return;
    }
    const Vec2 centre(r.x + half.x, r.y + half.y);
    dragValue_ = ClampToRim((windowPoint - centre) / half);
}

void Joystick::Release() {
    pointerId_ = kNoPointer;
    dragValue_ = Vec2(0);
}

void Joystick::Refresh() {
    Vec2 v(0);
    if (held()) v = dragValue_;
    else if (useInputAxes) v = ClampToRim(Vec2(Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis)));
    SetValue(v);
}

void Joystick::SetValue(Vec2 v) {
    // NaN compares false with deadZone, so it needs the finite test; values past the dead zone are
    // not rescaled.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || glm::length(v) < deadZone) v = Vec2(0);
    horizontal_ = v.x;
    vertical_ = v.y;
    RectTransform* h = handle.Get();
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!h || !rt) return;
    const Rect r = rt->laidOut().rect;
    h->SetAnchoredPosition(v * Vec2(r.width, r.height) * 0.5f * handleRange);
}

void Joystick::OnDisable() {
    // Release clears only the pointer and drag value; without the SetValue call the stored axes
    // and handle would keep their last position.
    Release();
    SetValue(Vec2(0));
}

void Joystick::Describe(ClassBuilder<Joystick>& b) {
    b.Field("handle", &Joystick::handle);
    b.Field("handleRange", &Joystick::handleRange);
    b.Field("deadZone", &Joystick::deadZone);
    b.Field("useInputAxes", &Joystick::useInputAxes);
    b.Field("horizontalAxis", &Joystick::horizontalAxis);
    b.Field("verticalAxis", &Joystick::verticalAxis);
    b.Field("horizontal", &Joystick::horizontal_);
    b.Field("vertical", &Joystick::vertical_);
}

}  // namespace Platform
