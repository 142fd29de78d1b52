/*
 * Keeps the shop's buttons and coin count in step with the stored settings, which hold the lasting
 * state; the fields are a working copy of it. Start reads the coins and the choice and paints the
 * items, and Update rereads the coins when the store's revision moves. BuyItem changes the store,
 * reads the balance back and repaints.
 */
#include "lanes/dun_shop.h"

#include "lanes/lane_keys.h"
#include "lanes/lane_stored.h"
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
    ReadCoins();
    // Read before UpdateItems, which compares each index with currentItem to place the highlight.
    currentItem = Stored::CurrentPlayer(settingKeyName).Get(currentItem);
    UpdateItems();
}

void DunShop::Update() {
    // The store read late, or another session's coins joined in: show what it holds now.
    if (Settings::Store().revision() != storeSeen_) ReadCoins();
}

void DunShop::ReadCoins() {
    // The revision is noted before the balance is read, so a change landing between the two still
    // differs at the next Update and causes another read.
    storeSeen_ = Settings::Store().revision();
    coinsLeft = Stored::Coins(coinsSettingKey).Balance(coinsLeft);
    ShowCoins();
}

void DunShop::ShowCoins() {
    if (Text* t = coinsText.Get()) t->text = std::to_string(coinsLeft);
}

void DunShop::UpdateItems() {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        Types::ShopItem& item = shopItems[i];
        item.lockState = Stored::Character(item.settingKeyName).State(item.lockState);
        GameObject* button = item.itemButton.Get();
        // The lock state above is refreshed even for an item without a button, since BuyItem
        // decides by it.
        if (!button) continue;
        Image* image = button->GetComponent<Image>();
        // Images start from the unselected colour, which clears an earlier highlight; below, only
        // the chosen item is painted over, and only if it is unlocked.
        if (image) image->color = unselectedColor;
        GameObject* price = button->Find(Keys::kTextPrice);
        if (item.lockState <= 0) {
            if (price) {
                price->SetActive(true);
                if (Text* t = price->GetComponent<Text>()) t->text = std::to_string(item.costToUnlock);
            }
        } else {
            if (price) price->SetActive(false);
            if (image && int(i) == currentItem) image->color = selectedColor;
        }
    }
}

void DunShop::BuyItem(int itemNumber) {
    if (!ValidItem(itemNumber)) return;
    Types::ShopItem& item = shopItems[std::size_t(itemNumber)];
    // The price, the lock and the choice are one purchase: all reach the store, or none. The
    // price is taken off the stored coins, never a total written over them.
    Settings::Transaction purchase;
    // An item already unlocked skips this block and is chosen without payment.
    if (item.lockState <= 0) {
        const Platform::Wallet coins = Stored::Coins(coinsSettingKey);
        const bool paid = coins.Spend(item.costToUnlock, coinsLeft);
        coinsLeft = coins.Balance(coinsLeft);
        ShowCoins();
        // Returns before the choice changes and without Commit, so a refused purchase leaves the
        // current character as it was.
        if (!paid) {
            UpdateItems();
            return;
        }
        item.lockState = 1;
        Stored::Character(item.settingKeyName).TurnOn();
    }
    currentItem = itemNumber;
    Stored::CurrentPlayer(settingKeyName).Choose(currentItem);
    purchase.Commit();
    coinsLeft = Stored::Coins(coinsSettingKey).Balance(coinsLeft);
    ShowCoins();
    UpdateItems();
}

void DunShop::SelectItem(int itemNumber) {
    if (!ValidItem(itemNumber)) return;
    currentItem = itemNumber;
    Stored::CurrentPlayer(settingKeyName).Choose(currentItem);
}

}  // namespace Dunmarra
