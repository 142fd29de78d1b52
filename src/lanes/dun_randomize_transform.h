// Variety for lane pieces: at start an object takes a random local rotation and scale within
// ranges, and optionally one colour of a list for all its renderers.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Dunmarra {

class DunRandomizeTransform : public Platform::Component {
    POCKET_COMPONENT(DunRandomizeTransform)
public:
    Platform::Vec2 rotationRangeX{0, 360};  // degrees
    Platform::Vec2 rotationRangeY{0, 360};
    Platform::Vec2 rotationRangeZ{0, 360};
    Platform::Vec2 scaleRangeX{1, 1.3f};
    Platform::Vec2 scaleRangeY{1, 1.3f};
    Platform::Vec2 scaleRangeZ{1, 1.3f};
    bool uniformScale = true;  // the y and z ranges take the x range
    std::vector<Platform::Color> colorList;

    void Start() override;

    static void Describe(Platform::ClassBuilder<DunRandomizeTransform>& b);
};

}  // namespace Dunmarra
