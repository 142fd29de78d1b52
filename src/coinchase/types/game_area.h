// The play area of a coin-chase game. It travels as the engine's rectangle, whose four fields are
// read as the area's edges on the ground plane, not as a corner and a size.
#pragma once

#include "platform/core/math.h"

namespace Pelbrook::Types {

inline float LeftEdge(const Platform::Rect& area) { return area.x; }        // smallest world x
inline float TopEdge(const Platform::Rect& area) { return area.y; }         // largest world z
inline float RightEdge(const Platform::Rect& area) { return area.width; }   // largest world x
inline float BottomEdge(const Platform::Rect& area) { return area.height; } // smallest world z

// The area from its four edges.
inline Platform::Rect GameArea(float left, float top, float right, float bottom) {
    return Platform::Rect{left, top, right, bottom};
}

}  // namespace Pelbrook::Types
