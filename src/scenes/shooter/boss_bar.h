// The boss's health on the display: a bar under the round's progress that appears while the
// round's boss is in the arena and empties as it is hurt.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Platform {
class Image;
}
namespace Vexmoor {
class VexGameController;
}

namespace Scenes {

class BossBar : public Platform::Component {
    POCKET_COMPONENT(BossBar)
public:
    Platform::Ref<Vexmoor::VexGameController> controller;
    Platform::ObjectRef bar;              // shown while the boss is out
    Platform::Ref<Platform::Image> fill;  // its filled image: the boss's health left

    // Follows the controller's current boss.
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<BossBar>& b) {
        b.Field("controller", &BossBar::controller);
        b.Field("bar", &BossBar::bar);
        b.Field("fill", &BossBar::fill);
    }
};

}  // namespace Scenes
