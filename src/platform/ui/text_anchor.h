// Where inside a rectangle something sits: a text's alignment, a layout group's child
// alignment. Nine positions, read as vertical then horizontal.
#pragma once

#include "platform/core/math.h"

namespace Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vec2 AnchorFraction(TextAnchor a) {
    const int i = int(a);
    return Vec2(float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f);
}

}  // namespace Platform
