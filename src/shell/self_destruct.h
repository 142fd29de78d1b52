// A short-lived object: removes itself a set time after its scene starts.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Shell {

class SelfDestruct : public Platform::Component {
    POCKET_COMPONENT(SelfDestruct)
public:
    float selfdestruct_in = 4.0f;  // seconds

    void Start() override { gameObject().world().Destroy(gameObject(), selfdestruct_in); }

    static void Describe(Platform::ClassBuilder<SelfDestruct>& b) {
        b.Field("selfdestruct_in", &SelfDestruct::selfdestruct_in);
    }
};

}  // namespace Shell
