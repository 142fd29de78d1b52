// Random colour: at start an object and its active children take one colour picked from a list,
// each renderer in its own copy of its material.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Dunmarra {

// The lane game's copy.
class DunRandomizeColor : public Platform::Component {
    POCKET_COMPONENT(DunRandomizeColor)
public:
    std::vector<Platform::Color> colorList;  // empty: nothing changes

    void Start() override;

    static void Describe(Platform::ClassBuilder<DunRandomizeColor>& b) {
        b.Field("colorList", &DunRandomizeColor::colorList);
    }
};

}  // namespace Dunmarra

namespace Pelbrook {

// The coin-chase game's copy.
class PelRandomizeColor : public Platform::Component {
    POCKET_COMPONENT(PelRandomizeColor)
public:
    std::vector<Platform::Color> colorList;  // empty: nothing changes

    void Start() override;

    static void Describe(Platform::ClassBuilder<PelRandomizeColor>& b) {
        b.Field("colorList", &PelRandomizeColor::colorList);
    }
};

}  // namespace Pelbrook
