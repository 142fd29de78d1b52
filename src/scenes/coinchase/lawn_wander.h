// Keeps a garden critter on the lawn. A critter walks forward all the time and turns at a fixed
// rate, so it swings out past the point it heads for by about its turning radius (its speed over
// its turning rate), and circles a point that lies inside its turn. Its wander points are
// therefore drawn from the play area drawn in by `margin`: this takes the area the controller
// hands a new critter (after the critter's own `SetGameAreaLimits`, which sits before it on the
// object), narrows the critter's, and turns the critter, as it rises, towards the lawn's middle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Scenes {

class LawnWander : public Platform::Component {
    POCKET_COMPONENT(LawnWander)
public:
    float margin = 0;  // how far inside each edge the wander points stay

    // Narrows the critter's wander area to `area` drawn in by `margin` (to its middle when the
    // area is narrower than that) and faces the critter towards its middle; an area with an edge
    // that is not a number is ignored.
    void SetGameAreaLimits(Platform::Rect area);

    static void Describe(Platform::ClassBuilder<LawnWander>& b) {
        b.Field("margin", &LawnWander::margin);
        b.Op("SetGameAreaLimits", &LawnWander::SetGameAreaLimits);
    }
};

}  // namespace Scenes
