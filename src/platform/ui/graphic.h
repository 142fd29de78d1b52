// The base of interface elements that draw something (texts, images). A graphic has a colour,
// a tint that a selectable's colour transition sets (the renderer draws colour × tint, so code
// that sets `color` and a button's hover tint do not overwrite each other), and takes part in
// pointer hit tests when `raycastTarget` is on.
//
// The interface system's layout pass leaves, for the renderer and for hit tests, the graphic's
// rectangle in window pixels, its pixels per unit (for font sizes) and the clip rectangle of an
// enclosing scroll view. Colour tracks of clip animations drive `color`.
#pragma once

#include "platform/animation/animated_color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

class Material;
class RectTransform;

class Graphic : public Component, public AnimatedColor {
public:
    Color color;
    bool raycastTarget = true;
    Material* material = nullptr;  // none: the plain white interface material

    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour to draw: colour × tint.
    Color drawColor() const;

    RectTransform* rectTransform() const;
    // From the last layout pass.
    Rect windowRect() const { return windowRect_; }
    Vec2 pixelScale() const { return pixelScale_; }
    bool clipped() const { return clipped_; }
    Rect clipRect() const { return clipRect_; }
    // True if the window point is inside the element and inside its clip rectangle.
    bool HitTest(Vec2 windowPoint) const;

    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }

protected:
    // Lists the fields every graphic has; derived classes call it first from their Describe (in a
    // source file that includes platform/render/material.h).
    template <class T>
    static void DescribeGraphic(ClassBuilder<T>& b) {
        b.Field("color", static_cast<Color T::*>(&Graphic::color));
        b.Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
        b.Field("material", static_cast<Material* T::*>(&Graphic::material));
    }

private:
    friend class UiLayoutPass;
    Color tint_;
    Rect windowRect_;
    Vec2 pixelScale_{1};
    Rect clipRect_;
    bool clipped_ = false;
};

}  // namespace Platform
