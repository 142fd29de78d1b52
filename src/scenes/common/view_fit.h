// Framing a play area: a camera looks at a focus from a set direction and comes as near as it can
// while every point that must show (a ring, a lawn's corners) stays inside its view, a margin clear
// of the window's edges. The games' cameras use it whenever the window's shape changes, so a
// play area fills a landscape, a portrait and a very wide window alike.
#pragma once

#include <span>

#include "platform/core/math.h"

namespace Platform {
class GameObject;
}

namespace Scenes::ViewFit {

// Shares of the window's width (each side) and height (top, bottom) kept clear: a game's display
// along the top edge asks for more there.
struct Margins {
    float sides = 0.04f, top = 0.04f, bottom = 0.04f;
};

struct Range {
    float nearest = 1;  // in multiples of the offset
    float farthest = 6;
};

struct Framing {
    float backOff = 1;          // the offset's multiple
    Platform::Vec3 look{0};     // where the camera looks
};

// Places `camera` (an object with a Camera) at look + offset * k, looking at `look`, with the
// smallest k in `range` at which every point of `points` is in view, `margins` inside the
// window's edges; the farthest when none is. The look starts at `focus` and slides across the
// ground (up and down the picture) until the points sit as far from the top margin as from the
// bottom one: seen at a slant, the near side of a play area looms larger than the far side.
Framing Frame(Platform::GameObject& camera, Platform::Vec3 focus, Platform::Vec3 offset, std::span<const Platform::Vec3> points,
              Margins margins, Range range = {});

// Whether every point of `points` is in `camera`'s view, `margins` inside the window's edges.
bool AllInView(const Platform::GameObject& camera, std::span<const Platform::Vec3> points, Margins margins);

}  // namespace Scenes::ViewFit
