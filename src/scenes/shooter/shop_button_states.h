// The shop's buttons say what they can do. Each upgrade button shows one of four states: a
// green "+" with a coin and the price (it can be bought), a grey "+" with a coin (the money is
// short), a grey "MAX" (the shown unit is at that cap), or a grey "+" with a lock while the unit
// is not bought, with the reason written under the stats. Beside each figure stands its cap
// ("/ 8"), one scale per stat across the units. The buy-or-choose button greys out when the
// unit is not bought and the money does not reach its price. A greyed button takes no press but
// keeps the focus it has.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Scenes {

class ShopButtonStates : public Platform::Component {
    POCKET_COMPONENT(ShopButtonStates)
public:
    Platform::Ref<Platform::Button> healthButton;
    Platform::Ref<Platform::Button> damageButton;
    Platform::Ref<Platform::Button> fireRateButton;
    Platform::Ref<Platform::Text> healthCap;
    Platform::Ref<Platform::Text> damageCap;
    Platform::Ref<Platform::Text> fireRateCap;
    Platform::Ref<Platform::Text> reason;  // why the upgrades are closed, or empty

    // Follows the shop on this object (its shown unit and money) while it is open; writes only
    // what changed.
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<ShopButtonStates>& b) {
        b.Field("healthButton", &ShopButtonStates::healthButton);
        b.Field("damageButton", &ShopButtonStates::damageButton);
        b.Field("fireRateButton", &ShopButtonStates::fireRateButton);
        b.Field("healthCap", &ShopButtonStates::healthCap);
        b.Field("damageCap", &ShopButtonStates::damageCap);
        b.Field("fireRateCap", &ShopButtonStates::fireRateCap);
        b.Field("reason", &ShopButtonStates::reason);
    }

    enum class Upgrade { Unknown, Ready, Short, Max, Locked };

private:
    void Show(const Platform::Ref<Platform::Button>& button, Upgrade state, Upgrade& shown);
    std::array<Upgrade, 3> shown_{Upgrade::Unknown, Upgrade::Unknown, Upgrade::Unknown};
    float capsFor_ = -1;  // the health cap the cap labels were written for
    int lockedShown_ = -1;
};

}  // namespace Scenes
