// A picture on the interface: a sprite (none: a plain rectangle of its colour), tinted by its
// colour. A Filled image shows only part of itself, `fillAmount` (0..1) of it, growing from
// `fillOrigin`:
//
//   Horizontal   origin 0 left, 1 right
//   Vertical     origin 0 bottom, 1 top
//   Radial360    a sweep about the centre starting at origin 0 bottom, 1 right, 2 top, 3 left,
//                clockwise unless `fillClockwise` is off
//
// FillShape gives the shown part as triangles in the unit square, for the renderer and tests.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace Platform {

class Sprite;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
    POCKET_COMPONENT(Image)
public:
    Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Stores the fill clamped to 0..1 (not-a-number counts as 0).
    void SetFillAmount(float amount);

    // The shown part as triangles (three points each) with coordinates in 0..1 of the image's
    // rectangle, which serve as positions and texture coordinates alike. Clears `out` first.
    void FillShape(std::vector<Vec2>& out) const;

    static void Describe(ClassBuilder<Image>& b);

private:
    float fillAmount_ = 1;
};

}  // namespace Platform
