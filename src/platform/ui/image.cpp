#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace Platform {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

namespace {

void PushQuad(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
    out.insert(out.end(), {lo, Vec2(hi.x, lo.y), hi, lo, hi, Vec2(lo.x, hi.y)});
}

// Where a ray from the square's centre at `degrees` leaves the unit square.
Vec2 EdgePoint(float degrees) {
    const float r = glm::radians(degrees);
    const Vec2 d(std::cos(r), std::sin(r));
    const float k = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vec2(0.5f) + d * k;
}

// Radial fill: a fan about the centre from the start direction through every corner passed.
// Starts lie on the edges' middles, so the corners come 45, 135, 225 and 315 degrees in.
void PushRadial(std::vector<Vec2>& out, int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;  // y points up: clockwise turns to smaller angles
    const Vec2 centre(0.5f);
    Vec2 prev = EdgePoint(start);
    for (float rel = 45; rel < sweep + 90; rel += 90) {
        const Vec2 next = EdgePoint(start + dir * std::min(rel, sweep));
        out.insert(out.end(), {centre, prev, next});
        prev = next;
    }
}

}  // namespace

void Image::FillShape(std::vector<Vec2>& out) const {
    out.clear();
    if (type != ImageType::Filled) {
        PushQuad(out, Vec2(0), Vec2(1));
        return;
    }
    const float a = fillAmount_;
    if (a <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) PushQuad(out, Vec2(1 - a, 0), Vec2(1));
            else PushQuad(out, Vec2(0), Vec2(a, 1));
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1) PushQuad(out, Vec2(0, 1 - a), Vec2(1));
            else PushQuad(out, Vec2(0), Vec2(1, a));
            break;
        case FillMethod::Radial360:
            if (a >= 1) PushQuad(out, Vec2(0), Vec2(1));
            else PushRadial(out, fillOrigin, fillClockwise, a);
            break;
    }
}

void Image::Describe(ClassBuilder<Image>& b) {
    DescribeGraphic(b);
    b.Field("sprite", &Image::sprite);
    b.Field("type", &Image::type);
    b.Field("fillMethod", &Image::fillMethod);
    b.Field("fillAmount", &Image::fillAmount_);
    b.Field("fillOrigin", &Image::fillOrigin);
    b.Field("fillClockwise", &Image::fillClockwise);
    b.Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace Platform
