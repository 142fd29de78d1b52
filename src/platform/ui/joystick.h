// An on-screen joystick: horizontal and vertical values in -1..1. A finger or the mouse that
// presses inside it (on its background graphic, which must catch the pointer) holds it until
// released; the values are then the pointer's offset from the centre divided by the half size,
// clamped to the rim (length at most 1). Released, or while its object is hidden, it reads 0,
// unless keys or the game pad feed it: while no pointer holds it, the raw `horizontalAxis` and
// `verticalAxis` (clamped to the rim) give the values. `handle`, a child anchored at the centre,
// is moved to show the value (`handleRange` radii at the rim).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/ui/rect_transform.h"

namespace Platform {

class Joystick : public Component {
    POCKET_COMPONENT(Joystick)
public:
    Ref<RectTransform> handle;
    float handleRange = 1;
    float deadZone = 0;  // values shorter than this read 0
    bool useInputAxes = true;
    Name horizontalAxis{"Horizontal"};
    Name verticalAxis{"Vertical"};

    float Horizontal() const { return horizontal_; }
    float Vertical() const { return vertical_; }
    Vec2 Direction() const { return Vec2(horizontal_, vertical_); }
    // A finger or the mouse holds it.
    bool held() const { return pointerId_ != kNoPointer; }

    void OnDisable() override;
    static void Describe(ClassBuilder<Joystick>& b);

private:
    friend class UiSystem;
    static constexpr int kNoPointer = -1000;
    // The pointer `pointerId` pressed it at `windowPoint`.
    void Press(int pointerId, Vec2 windowPoint);
    void DragTo(Vec2 windowPoint);
    void Release();
    // Takes this frame's value (the pointer's, else the input axes') and moves the handle.
    void Refresh();
    void SetValue(Vec2 v);

    int pointerId_ = kNoPointer;
    Vec2 dragValue_{0};
    float horizontal_ = 0;
    float vertical_ = 0;
};

}  // namespace Platform
