#include "scenes/shooter/shop_button_states.h"

#include "platform/ui/button.h"
#include "shooter/menu/vex_shop.h"

namespace Scenes {

using namespace Platform;

void ShopButtonStates::LateUpdate() {
    const Vexmoor::VexShop* shop = GetComponent<Vexmoor::VexShop>();
    if (!shop || !shop->IsOpen()) return;
    auto set = [](const Ref<Button>& ref, bool can) {
        if (Button* b = ref.Get()) b->interactable = can;
    };
    set(healthButton, shop->CanAddHealth());
    set(damageButton, shop->CanAddShootDamage());
    set(fireRateButton, shop->CanAddFireRate());
    set(shop->buttonSelectItem, shop->CanSelectItem());
}

}  // namespace Scenes
