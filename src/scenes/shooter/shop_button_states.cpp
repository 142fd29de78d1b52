/*
 * Derives one state per upgrade from the open shop's current item, money and caps, then paints the
 * buttons to match. LateUpdate does the reading and Show the painting, while remembered values
 * keep labels, colours and icons from being rewritten each frame. It only displays: nothing here
 * buys or spends.
 */
#include "scenes/shooter/shop_button_states.h"

#include <cmath>
#include <string>

#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/palette.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

namespace Scenes {

using namespace Platform;
using Upgrade = ShopButtonStates::Upgrade;

namespace {

void SetText(const Ref<Text>& ref, const std::string& words) {
    if (Text* t = ref.Get()) t->text = words;
}

void ShowChild(GameObject& parent, const char* name, bool shown) {
    if (GameObject* child = parent.Find(name); child && child->activeSelf() != shown) child->SetActive(shown);
}

}  // namespace

void ShopButtonStates::Show(const Ref<Button>& ref, Upgrade state, Upgrade& shown) {
    Button* button = ref.Get();
    if (!button) return;
    // Set before the early return, so it is enforced every frame even when the look hasn't
    // changed.
    button->interactable = state == Upgrade::Ready;
    // The remembered state starts as Unknown, which LateUpdate never passes, so the first call
    // always paints.
    if (state == shown) return;
    shown = state;
    GameObject& o = button->gameObject();
    if (Image* fill = o.GetComponent<Image>()) fill->color = state == Upgrade::Ready ? Kit::Palette::kBuy : Kit::Palette::kDisabled;
    if (GameObject* label = o.Find("Label"))
        if (Text* t = label->GetComponent<Text>()) t->text = state == Upgrade::Max ? Localization::GetText("MAX") : "+";
    ShowChild(o, "Coin", state == Upgrade::Ready || state == Upgrade::Short);
    ShowChild(o, "Price", state == Upgrade::Ready || state == Upgrade::Short);
    ShowChild(o, "Lock", state == Upgrade::Locked);
}

void ShopButtonStates::LateUpdate() {
    const Vexmoor::VexShop* shop = GetComponent<Vexmoor::VexShop>();
    if (!shop || !shop->IsOpen() || shop->items.empty()) return;
    // Handled before the unit lookup, so this button stays current even when the item has no unit
    // to show.
    if (Button* select = shop->buttonSelectItem.Get()) select->interactable = shop->CanSelectItem();

    const Vexmoor::Types::ShopItem& item = shop->items[std::size_t(shop->currentItem)];
    const GameObject* icon = item.itemIcon.Get();
    const Vexmoor::VexPlayer* unit = icon ? icon->GetComponent<Vexmoor::VexPlayer>() : nullptr;
    if (!unit) return;
    const Vexmoor::VexShot* shot = unit->shotObject.Get();
    const bool locked = item.lockState != 1;
    const bool money = shop->moneyLeft >= Vexmoor::VexShop::kUpgradePrice;
    // The order matters: a lock hides everything else, and a capped stat reads MAX whether or not
    // there is money.
    auto state = [&](bool atCap) {
        return locked ? Upgrade::Locked : atCap ? Upgrade::Max : money ? Upgrade::Ready : Upgrade::Short;
    };
    Show(healthButton, state(float(unit->health) >= shop->healthMax), shown_[0]);
    Show(damageButton, state(shot && shot->shotDamage >= shop->damageMax), shown_[1]);
    // Fire rate improves downwards, so its cap is a minimum and the comparison is reversed.
    Show(fireRateButton, state(unit->fireRate <= shop->fireRateMax), shown_[2]);

    // The remembered value starts at -1, neither locked nor unlocked, so the reason is written on
    // the first pass.
    if (int(locked) != lockedShown_) {
        lockedShown_ = int(locked);
        SetText(reason, locked ? Localization::GetText("BUY THE UNIT TO UPGRADE IT") : "");
    }
    // The health cap stands for all three labels: a change to damageMax alone doesn't rewrite
    // them.
    if (shop->healthMax != capsFor_) {
        capsFor_ = shop->healthMax;
        SetText(healthCap, "/ " + FormatFloat(shop->healthMax));
        SetText(damageCap, "/ " + FormatFloat(shop->damageMax));
        // The fire-rate figure counts tenths of the fastest rate: the fastest reads 10.
        SetText(fireRateCap, "/ 10");
    }
}

}  // namespace Scenes
