// The lane game's character shop: shows the stored coins, lists the characters as buttons with a
// price (locked) or a highlight (the chosen one), unlocks a character for its price, and stores
// the chosen character, which the lane controller plays at its next start. Item i is character
// i of the controller's list. A purchase stores the price, the lock and the choice in one
// transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lanes/types/shop_item.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {
class Text;
}

namespace Dunmarra {

class DunShop : public Platform::Component {
    POCKET_COMPONENT(DunShop)
public:
    int coinsLeft = 0;
    Platform::Ref<Platform::Text> coinsText;
    std::string coinsSettingKey = "Dunmarra_Coins";
    std::vector<Types::ShopItem> shopItems;
    int currentItem = 0;
    std::string settingKeyName = "Dunmarra_CurrentPlayer";
    Platform::Color unselectedColor{0.6f, 0.6f, 0.6f, 1};
    Platform::Color selectedColor{1, 1, 1, 1};
    Platform::Color errorColor{1, 0, 0, 1};

    // Refreshes every item from the stored settings: price or highlight.
    void UpdateItems();
    // Unlocks the item if locked and affordable, then chooses it if it is unlocked.
    void BuyItem(int itemNumber);
    // Chooses the item without looking at its lock.
    void SelectItem(int itemNumber);

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<DunShop>& b);

private:
    bool ValidItem(int itemNumber) const { return itemNumber >= 0 && itemNumber < int(shopItems.size()); }
    void ReadCoins();
    void ShowCoins();

    std::uint64_t storeSeen_ = 0;  // the store's revision the shown coins were read at
};

}  // namespace Dunmarra
