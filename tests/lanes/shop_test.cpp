/*
 * Builds a shop from bare buttons and checks buying and choosing characters, both in the DunShop
 * object and in the settings store, where coins, unlock flags and the chosen character are kept.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "lanes/dun_shop.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

class LaneShopTest : public TestSupport::EngineFixture {
protected:
    // `prices` and `keys` run in parallel, so `keys` needs at least as many entries as `prices`.
    // Item 0 starts unlocked (lock state 1), the others locked.
    DunShop& MakeShop(int coins, std::vector<int> prices, std::vector<const char*> keys) {
        GameObject& root = world().CreateObject("Shop");
        std::vector<Types::ShopItem> items;
        for (std::size_t i = 0; i < prices.size(); ++i) {
            GameObject& button = world().CreateObject("Item", &root);
            button.AddComponent<Image>();
            world().CreateObject("TextPrice", &button).AddComponent<Text>();
            items.push_back(Types::ShopItem{button.ref(), i == 0 ? 1 : 0, prices[i], keys[i]});
        }
        // The coins must be stored and the items filled in before the shop starts, as it reads
        // both then; the frame afterwards lets it do so.
        Settings::Store().SetInt("Dunmarra_Coins", coins);
        DunShop& shop = root.AddComponent<DunShop>([&](DunShop& s) { s.shopItems = items; });
        Frames(1);
        return shop;
    }
};

TEST_F(LaneShopTest, BuyingSpendsWhatTheCoinsAllowAndChoosesTheCharacter) {
    struct Case {
        int coins, price;
        bool bought;
        int left;
    };
    // With 150 coins a price of 100 leaves 50, with 80 the purchase is refused and nothing
    // changes, and exactly 100 is enough and leaves 0.
    for (const Case& k : {Case{150, 100, true, 50}, Case{80, 100, false, 80}, Case{100, 100, true, 0}}) {
        // Clears the unlock flag of the previous case, which would make this item count as bought
        // already.
        Settings::DeleteAll();
        DunShop& shop = MakeShop(k.coins, {0, k.price}, {"FreeUnlock", "FrogUnlock"});
        shop.BuyItem(1);
        EXPECT_EQ(shop.coinsLeft, k.left);
        EXPECT_EQ(Settings::GetInt("Dunmarra_Coins", -1), k.left);
        EXPECT_EQ(Settings::GetInt("FrogUnlock", 0), k.bought ? 1 : 0);
        EXPECT_EQ(Settings::GetInt("Dunmarra_CurrentPlayer", 0), k.bought ? 1 : 0);
        GameObject& button = *shop.shopItems[1].itemButton;
        EXPECT_EQ(button.GetComponent<Image>()->color, k.bought ? shop.selectedColor : shop.unselectedColor);
        EXPECT_EQ(button.Find("TextPrice")->activeSelf(), !k.bought);
        world().Destroy(shop.gameObject());
        Frames(1);
    }
}

TEST_F(LaneShopTest, ABoughtCharacterCostsNothingAgainAndSharedKeysUnlockTogether) {
    DunShop& shop = MakeShop(300, {0, 100, 100}, {"FreeUnlock", "TwinUnlock", "TwinUnlock"});
    shop.BuyItem(1);
    // The item is unlocked by now, so this only selects it: 300 - 100 stays 200.
    shop.BuyItem(1);
    EXPECT_EQ(shop.coinsLeft, 200);
    // Item 2 was never bought, but its key was set by item 1; UpdateItems takes the lock state
    // from the store again and unlocks it too.
    shop.UpdateItems();
    EXPECT_EQ(shop.shopItems[2].lockState, 1);
}

TEST_F(LaneShopTest, ANumberOutsideTheListIsIgnoredAndALockedChoiceShowsItsPrice) {
    DunShop& shop = MakeShop(50, {0, 100}, {"FreeUnlock", "FrogUnlock"});
    shop.BuyItem(5);
    shop.SelectItem(-1);
    EXPECT_EQ(shop.currentItem, 0);
    // Choosing a locked item neither unlocks nor highlights it: the button keeps the unselected
    // colour and its price of 100.
    shop.SelectItem(1);
    shop.UpdateItems();
    GameObject& button = *shop.shopItems[1].itemButton;
    EXPECT_EQ(button.GetComponent<Image>()->color, shop.unselectedColor);
    EXPECT_EQ(button.Find("TextPrice")->GetComponent<Text>()->text, "100");
}

}  // namespace
