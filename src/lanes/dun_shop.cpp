/*
 * Keeps the shop's coins, locks and chosen character in step with the stored settings. Start loads
 * the coins and the choice, then UpdateItems reads each lock and redraws the buttons. BuyItem
 * writes its changes through one transaction and redraws from the store afterwards.
 */
#include "lanes/dun_shop.h"

#include "lanes/lane_keys.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Dunmarra {

using namespace Platform;

void DunShop::Describe(ClassBuilder<DunShop>& b) {
    b.Field("coinsLeft", &DunShop::coinsLeft);
    b.Field("coinsText", &DunShop::coinsText);
    b.Field("coinsSettingKey", &DunShop::coinsSettingKey);
    b.Field("shopItems", &DunShop::shopItems);
    b.Field("currentItem", &DunShop::currentItem);
    b.Field("settingKeyName", &DunShop::settingKeyName);
    b.Field("unselectedColor", &DunShop::unselectedColor);
    b.Field("selectedColor", &DunShop::selectedColor);
    b.Field("errorColor", &DunShop::errorColor);
    b.Op("UpdateItems", &DunShop::UpdateItems);
    b.Op("BuyItem", &DunShop::BuyItem);
    b.Op("SelectItem", &DunShop::SelectItem);
}

void DunShop::Start() {
    // The authored amount is the fallback when nothing is stored yet.
    coinsLeft = Settings::GetInt(coinsSettingKey, coinsLeft);
    ShowCoins();
    currentItem = Settings::GetInt(settingKeyName, currentItem);
    UpdateItems();
}

void DunShop::ShowCoins() {
    if (Text* t = coinsText.Get()) t->text = std::to_string(coinsLeft);
}

void DunShop::UpdateItems() {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        Types::ShopItem& item = shopItems[i];
        // Read before the button check, so an item without a button still gets its stored lock
        // state.
        item.lockState = Settings::GetInt(item.settingKeyName, item.lockState);
        GameObject* button = item.itemButton.Get();
        if (!button) continue;
        Image* image = button->GetComponent<Image>();
        // Every button is dimmed first, which clears the highlight of the item chosen before.
        if (image) image->color = unselectedColor;
        GameObject* price = button->Find(Keys::kTextPrice);
        if (item.lockState <= 0) {
            if (price) {
                price->SetActive(true);
                if (Text* t = price->GetComponent<Text>()) t->text = std::to_string(item.costToUnlock);
            }
        } else {
            if (price) price->SetActive(false);
            // A locked item is not highlighted, even when it is the stored choice.
            if (image && int(i) == currentItem) image->color = selectedColor;
        }
    }
}

void DunShop::BuyItem(int itemNumber) {
    if (!ValidItem(itemNumber)) return;
    Types::ShopItem& item = shopItems[std::size_t(itemNumber)];
    // The lock and the coins are one purchase: both reach the store, or neither.
    Settings::Transaction purchase;
    if (item.lockState <= 0) {
        // A price equal to the coins is affordable: 50 coins buy an item costing 50 and leave 0.
        // On refusal the return comes before any write, and the choice stays as it was.
        if (item.costToUnlock > coinsLeft) {
            UpdateItems();
            return;
        }
        item.lockState = 1;
        Settings::SetInt(item.settingKeyName, 1);
        coinsLeft -= item.costToUnlock;
        ShowCoins();
        Settings::SetInt(coinsSettingKey, coinsLeft);
    }
    // An item already unlocked skips the payment and is simply chosen.
    currentItem = itemNumber;
    Settings::SetInt(settingKeyName, currentItem);
    // Must come before UpdateItems, which reads the lock states back from the store.
    purchase.Commit();
    UpdateItems();
}

void DunShop::SelectItem(int itemNumber) {
    if (!ValidItem(itemNumber)) return;
    // The buttons keep their old highlight until UpdateItems runs.
    currentItem = itemNumber;
    Settings::SetInt(settingKeyName, currentItem);
}

}  // namespace Dunmarra
