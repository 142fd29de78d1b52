// The shop's buttons say what they can do: an upgrade button greys out when the shown unit is at
// that cap or the money is short, and the buy-or-choose button when the unit is not bought and
// the money does not reach its price. A greyed button takes no press and no key focus.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Platform {
class Button;
}

namespace Scenes {

class ShopButtonStates : public Platform::Component {
    POCKET_COMPONENT(ShopButtonStates)
public:
    Platform::Ref<Platform::Button> healthButton;
    Platform::Ref<Platform::Button> damageButton;
    Platform::Ref<Platform::Button> fireRateButton;

    // Follows the shop on this object (its shown unit and money) while it is open.
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<ShopButtonStates>& b) {
        b.Field("healthButton", &ShopButtonStates::healthButton);
        b.Field("damageButton", &ShopButtonStates::damageButton);
        b.Field("fireRateButton", &ShopButtonStates::fireRateButton);
    }
};

}  // namespace Scenes
