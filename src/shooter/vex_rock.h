// A rock placed in the arena: shots chip a breakable one; a broken rock pays its score once and
// leaves its debris.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Vexmoor {

class VexGameController;

class VexRock : public Platform::Component {
    POCKET_COMPONENT(VexRock)
public:
    bool destroyable = false;  // shots reduce its health
    float health = 1000;
    float score = 3000;
    Platform::ObjectRef destroyEffect;
    float yBias = 1;  // height above the rock at which the effect appears
    // Shared by all rocks; found at start when none.
    static Platform::Ref<VexGameController> gameController;

    void Start() override;
    void OnTriggerEnter(Platform::GameObject& other) override;

    static void Describe(Platform::ClassBuilder<VexRock>& b);

private:
    bool broken_ = false;  // further hits before the object is gone pay nothing
};

}  // namespace Vexmoor
