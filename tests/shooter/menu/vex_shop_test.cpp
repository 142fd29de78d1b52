/*
 * Runs the unit shop on a canvas built by hand and checks paging, buying, choosing and upgrading,
 * through the texts and fills it shows, the unit templates it changes and the settings it writes.
 * Each test stores its money and upgrades first, then calls Open, which builds the units and
 * widgets and runs the frame in which the shop reads those settings. Upgrades change the templates
 * themselves, and the largest values among the units on sale set the caps for health and damage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

using namespace Platform;
using Vexmoor::VexPlayer;
using Vexmoor::VexShop;
using Vexmoor::VexShot;
using Vexmoor::Types::ShopItem;

namespace {

// The tests fill this by position. A lock state of 1 means owned and 0 means for sale at the
// price; a smaller fireRate is a faster one.
struct UnitSpec {
    const char* name;
    int health;
    float damage;
    float fireRate;
    int lockState;
    int price;
};

// A shop canvas with its buttons, texts and stat displays, selling the given units.
class ShopTest : public TestSupport::EngineFixture {
protected:
    // The input system is added before any shop exists, so the shop finds it from its first frame.
    ShopTest() : input(engine.AddSystem<InputSystem>().input()) {}

    // The shot is made first because the player component refers to it. One name serves as both
    // the template's name and playerName, and the settings keys in the tests are built from it.
    GameObject& Unit(const UnitSpec& u) {
        GameObject& shotTemplate = world().CreateTemplate(std::string(u.name) + "Shot");
        VexShot& shot = shotTemplate.AddComponent<VexShot>([&](VexShot& s) { s.shotDamage = u.damage; });
        GameObject& unit = world().CreateTemplate(u.name);
        unit.AddComponent<VexPlayer>([&](VexPlayer& p) {
            p.playerName = u.name;
            p.health = u.health;
            p.fireRate = u.fireRate;
            p.shotObject = Ref<VexShot>(&shot);
        });
        // The renderer on this child is what shows the locked texture while the unit is not owned.
        world().CreateObject("Body", &unit).AddComponent<MeshRenderer>();
        return unit;
    }
    Button& NewButton(const char* name, GameObject& parent) {
        return world().CreateObject(name, &parent).AddComponent<Button>();
    }
    Text& NewText(const char* name, GameObject& parent) {
        return world().CreateObject(name, &parent).AddComponent<Text>();
    }
    // The shop is handed no reference to these rows, so their names and nesting have to stay as
    // they are; Shown and Fill read them by the same paths.
    void StatDisplay(GameObject& stats, const char* stat) {
        GameObject& row = world().CreateObject(stat, &stats);
        // Only a filled image draws its fill amount, which serves as the stat's bar.
        world().CreateObject("Full", &row).AddComponent<Image>([](Image& i) { i.type = ImageType::Filled; });
        NewText("Text", row);
    }

    // Settings the shop should take at set-up must be stored before this call. The units keep
    // their order, so the first has index 0 in ChangeItem, Template and the stored choice.
    VexShop& Open(std::initializer_list<UnitSpec> units, bool canvasEnabled = true) {
        GameObject& root = world().CreateObject("Shop");
        root.AddComponent<Canvas>([&](Canvas& c) { c.SetEnabled(canvasEnabled); });
        GameObject& base = world().CreateObject("Base", &root);
        GameObject& stats = world().CreateObject("Stats", &base);
        for (const char* stat : {"Health", "Damage", "FireRate"}) StatDisplay(stats, stat);
        Button& next = NewButton("Next", base);
        Button& prev = NewButton("Prev", base);
        Button& select = NewButton("Select", base);
        Text& price = NewText("Price", base);
        Text& money = NewText("Money", base);
        std::vector<ShopItem> items;
        for (const UnitSpec& u : units) items.push_back(ShopItem{&Unit(u), u.lockState, u.price});
        VexShop& s = root.AddComponent<VexShop>([&](VexShop& shop) {
            shop.moneyText = &money.gameObject();
            shop.priceText = Ref<Text>(&price);
            shop.moneySettingKey = "Money";
            shop.items = items;
            shop.buttonNextItem = Ref<Button>(&next);
            shop.buttonPrevItem = Ref<Button>(&prev);
            shop.buttonSelectItem = Ref<Button>(&select);
            shop.lockedTexture = &locked;
        });
        // The shop's set-up runs in this frame; before it there are no caps, texts or shown unit
        // to check.
        Frames(1);
        return s;
    }
    std::string Shown(VexShop& shop, const char* path) {
        return shop.gameObject().Find(path)->GetComponent<Text>()->text;
    }
    float Fill(VexShop& shop, const char* path) {
        return shop.gameObject().Find(path)->GetComponent<Image>()->fillAmount();
    }
    // The unit's template, which upgrades change and the next game plays, as opposed to
    // currentIcon, the copy on display.
    VexPlayer& Template(VexShop& shop, int i) { return *shop.items[std::size_t(i)].itemIcon->GetComponent<VexPlayer>(); }
    // A closed shop has no unit on display, hence the check.
    std::string ShownName(VexShop& shop) { return shop.currentIcon ? shop.currentIcon->name() : "none"; }

    Input& input;
    Texture locked{"Locked", 2, 2, Color{0.1f, 0.1f, 0.1f, 1}};
};

// The Tank's 5 is the cap, so the Scout's bar starts at 3 / 5 = 0.6. Two steps cost 10000 of the
// 12000 and reach the cap, which leaves 2000 in the shop and in the settings.
TEST_F(ShopTest, HealthRisesToTheLargestUnitsHealthOneStepPerFiveThousand) {
    Settings::Store().SetInt("Money", 12000);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 5, 5, 0.2f, 1, 0}});
    EXPECT_EQ(shop.healthMax, 5);
    EXPECT_EQ(Shown(shop, "Base/Stats/Health/Text"), "3");
    EXPECT_FLOAT_EQ(Fill(shop, "Base/Stats/Health/Full"), 0.6f);
    shop.AddHealth();
    shop.AddHealth();
    shop.AddHealth();  // at the cap: refused, nothing spent
    EXPECT_EQ(Template(shop, 0).health, 5);
    EXPECT_EQ(shop.moneyLeft, 2000);
    EXPECT_EQ(Settings::GetInt("Money", -1), 2000);
    EXPECT_EQ(Settings::GetInt("Ardo_Scout_health", -1), 5);
    EXPECT_EQ(Shown(shop, "Base/Stats/Health/Text"), "5");

    Settings::Store().SetInt("Money", 0);
    // The Tank sets the cap with its own health, so it has no step to buy from the start and the
    // money stays untouched.
    shop.ChangeItem(1);
    shop.moneyLeft = 100000;
    shop.AddHealth();
    EXPECT_EQ(Template(shop, 1).health, 5);
    EXPECT_EQ(shop.moneyLeft, 100000);
}

TEST_F(ShopTest, DamageRisesInThirdsUpToTheCap) {
    Settings::Store().SetInt("Money", 100000);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 3, 6, 0.2f, 1, 0}});
    // From 5 each step adds 0.33: 5.33, 5.66, 5.99. The fourth would give 6.32 and is held to the
    // Tank's 6, and the fifth is refused, so only four are paid for.
    for (const char* expected : {"5.33", "5.66", "5.99", "6", "6"}) {
        shop.AddShootDamage();
        EXPECT_EQ(Shown(shop, "Base/Stats/Damage/Text"), expected);
    }
    EXPECT_EQ(shop.moneyLeft, 100000 - 4 * VexShop::kUpgradePrice);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ardo_Scout_shotDamage", -1), 6);
}

// The number equals 1 / fireRate rounded up: 0.2 gives 5, 0.16 gives 6.25 and so 7, and the floor
// of 0.1 gives 10.
TEST_F(ShopTest, FireRateNumberShowsHowMuchFasterThanTheFloorRoundedUp) {
    Settings::Store().SetInt("Money", 100000);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}});
    EXPECT_EQ(Shown(shop, "Base/Stats/FireRate/Text"), "5");
    shop.AddFireRate();
    EXPECT_FLOAT_EQ(Template(shop, 0).fireRate, 0.16f);
    EXPECT_EQ(Shown(shop, "Base/Stats/FireRate/Text"), "7");
    // Three steps of 0.04 from 0.2 would end at 0.08, below the floor, so the rate is held to 0.1
    // and the bar is full.
    shop.AddFireRate();
    shop.AddFireRate();
    EXPECT_FLOAT_EQ(Template(shop, 0).fireRate, 0.1f);
    EXPECT_EQ(Shown(shop, "Base/Stats/FireRate/Text"), "10");
    EXPECT_FLOAT_EQ(Fill(shop, "Base/Stats/FireRate/Full"), 1);
    const int money = shop.moneyLeft;
    // At the floor a further step is refused and costs nothing.
    shop.AddFireRate();
    EXPECT_EQ(shop.moneyLeft, money);
}

TEST_F(ShopTest, AnUpgradeNeedsTheFullStepPrice) {
    Settings::Store().SetInt("Money", 4999);
    // The Tank's 9 and 9 leave the Scout plenty of room to rise, so it can only be the money, one
    // short of 5000, that refuses.
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 9, 9, 0.2f, 1, 0}});
    EXPECT_FALSE(shop.CanAddHealth() || shop.CanAddShootDamage() || shop.CanAddFireRate());
    // The upgrade methods check the price themselves; they do not rely on the caller having asked
    // the Can methods.
    shop.AddHealth();
    shop.AddShootDamage();
    shop.AddFireRate();
    EXPECT_EQ(Template(shop, 0).health, 3);
    EXPECT_EQ(shop.moneyLeft, 4999);

    Settings::Store().SetInt("Money", 5000);  // the shop spends what the store holds
    // The shop read its money at set-up, so its own copy has to be changed along with the stored
    // one.
    shop.moneyLeft = 5000;
    EXPECT_TRUE(shop.CanAddHealth() && shop.CanAddShootDamage() && shop.CanAddFireRate());
    // This step spends all 5000. The next is refused for lack of money, as health 4 is still well
    // below the cap of 9.
    shop.AddHealth();
    EXPECT_FALSE(shop.CanAddHealth());
    shop.AddHealth();
    EXPECT_EQ(Template(shop, 0).health, 4);
    EXPECT_EQ(shop.moneyLeft, 0);

    // A unit at every cap offers no step, whatever the money.
    shop.moneyLeft = 100000;
    shop.ChangeItem(1);
    // Fire rate is left out because its limit is the fixed floor of 0.1 and not another unit's
    // value; at 0.2 this unit could still get faster.
    EXPECT_FALSE(shop.CanAddHealth() || shop.CanAddShootDamage());
}

TEST_F(ShopTest, BuyingLeavesTheChangeAndASecondPressChoosesAndCloses) {
    Settings::Store().SetInt("Money", 1200);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 5, 5, 0.2f, 0, 1000}});
    shop.ChangeItem(1);
    EXPECT_EQ(Shown(shop, "Base/Price"), "1000$");
    // A unit not yet owned is displayed with its body in the locked texture.
    EXPECT_EQ(shop.currentIcon->Find("Body")->GetComponent<MeshRenderer>()->drawMaterial().mainTexture, &locked);

    // The first press buys: 1200 - 1000 leaves 200, the unit's name is stored as owned and its
    // index as the chosen one. The shop stays open.
    shop.SelectItem();
    EXPECT_EQ(shop.moneyLeft, 200);
    EXPECT_EQ(Settings::GetInt("Money", -1), 200);
    EXPECT_EQ(Settings::GetInt("Tank", -1), 1);
    EXPECT_EQ(Shown(shop, "Base/Price"), "GO!");
    EXPECT_EQ(Shown(shop, "Base/Money"), "200$");
    EXPECT_EQ(Settings::GetInt("Ardentor_CurrentPlayer", -1), 1);
    EXPECT_TRUE(shop.IsOpen());

    // Now that the unit is owned, the same call confirms it and closes the shop. currentPlayer
    // refers to the template and not to the displayed copy, so it outlasts that copy.
    shop.SelectItem();
    EXPECT_FALSE(shop.IsOpen());
    EXPECT_EQ(shop.currentPlayer.Get(), &Template(shop, 1));
    // The displayed copy is gone once this frame has run.
    Frames(1);
    EXPECT_FALSE(shop.currentIcon);
}

TEST_F(ShopTest, TooLittleMoneyBuysNothing) {
    Settings::Store().SetInt("Money", 999);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 0, 1000}});
    EXPECT_FALSE(shop.CanSelectItem());
    // Called although CanSelectItem says no: the purchase itself must refuse as well, leaving the
    // unit locked and nothing written.
    shop.SelectItem();
    EXPECT_EQ(shop.items[0].lockState, 0);
    EXPECT_EQ(Settings::GetInt("Money", -1), 999);
    EXPECT_FALSE(Settings::HasKey("Scout"));
}

TEST_F(ShopTest, PagingWrapsBothWaysAndAHeldKeyPagesOnce) {
    VexShop& shop = Open({{"A", 3, 5, 0.2f, 1, 0}, {"B", 3, 5, 0.2f, 1, 0}, {"C", 3, 5, 0.2f, 1, 0}});
    EXPECT_EQ(ShownName(shop), "A");
    // From index 0 a step back wraps to 2, and a step forward from there wraps to 0.
    shop.ChangeItem(-1);
    EXPECT_EQ(ShownName(shop), "C");
    shop.ChangeItem(1);
    EXPECT_EQ(ShownName(shop), "A");

    input.FeedAxis(Name("Horizontal"), 1);
    // The axis is held for thirty frames yet turns only one page. It has to return to 0 before
    // another push counts, which the next lines do.
    Frames(30);
    EXPECT_EQ(ShownName(shop), "B");
    input.FeedAxis(Name("Horizontal"), 0);
    Frames(30);
    input.FeedAxis(Name("Horizontal"), 1);
    Frames(2);
    EXPECT_EQ(ShownName(shop), "C");
}

TEST_F(ShopTest, StoredUpgradesAndTheChosenUnitAreTakenAtSetUp) {
    // One stored value within the caps, one far beyond them and several keys missing, all set
    // before Open since they are read at set-up.
    Settings::Store().SetInt("Ardo_Scout_health", 4);
    Settings::Store().SetInt("Ardo_Tank_health", 70000000);  // past the cap: held to it
    Settings::Store().SetFloat("Ardo_Tank_fireRate", 0.12f);
    Settings::Store().SetInt("Ardentor_CurrentPlayer", 1);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 5, 5, 0.2f, 1, 0}});
    EXPECT_EQ(shop.healthMax, 5);  // caps come from the templates before the stored upgrades
    EXPECT_EQ(Template(shop, 0).health, 4);
    EXPECT_EQ(Template(shop, 1).health, 5);
    // The corrected value is written back, so the next start finds a valid one.
    EXPECT_EQ(Settings::GetInt("Ardo_Tank_health", -1), 5);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Stored \"Ardo_Tank_health\" is beyond what the upgrades reach"));
    EXPECT_FLOAT_EQ(Template(shop, 1).fireRate, 0.12f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ardo_Scout_fireRate", -1), 0.2f);  // absent keys take the template's
    EXPECT_EQ(shop.currentPlayer.Get(), &Template(shop, 1));
    EXPECT_EQ(ShownName(shop), "Tank");
}

// The list has the indexes 0 and 1, so 9 would reach past its end; the shop starts at 0 instead.
TEST_F(ShopTest, AStoredUnitIndexOutsideTheListIsReplacedWithAWarning) {
    Settings::Store().SetInt("Ardentor_CurrentPlayer", 9);
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}, {"Tank", 5, 5, 0.2f, 1, 0}});
    EXPECT_EQ(shop.currentItem, 0);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Ardentor_CurrentPlayer"));
}

TEST_F(ShopTest, ASecondShopGivesWayToTheOneKeptFromAnEarlierScene) {
    VexShop& first = Open({{"Scout", 3, 5, 0.2f, 1, 0}}, false);
    // A reference held from before the second shop opens, to check afterwards that the first
    // shop's object was made persistent.
    const ObjectRef kept = first.gameObject().ref();
    // The returned shop is ignored on purpose, since it no longer exists when Open returns.
    Open({{"Scout", 3, 5, 0.2f, 1, 0}}, false);  // removes itself within its first frame
    const std::vector<VexShop*> shops = world().FindObjectsOfType<VexShop>(true);
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0], &first);
    EXPECT_TRUE(kept->persistent());
    EXPECT_TRUE(first.items[0].itemIcon->persistent());  // its units live on with it
}

// Three kinds of damage: zero, a negative number and NaN. NaN compares false with everything, so a
// plain test for being too small or too large would let it through.
TEST_F(ShopTest, DamagedStoredUpgradesAreReplacedByTheUnitsOwnValues) {
    Settings::Store().SetInt("Ardo_Scout_health", 0);
    Settings::Store().SetFloat("Ardo_Scout_fireRate", -1);
    Settings::Store().SetFloat("Ardo_Scout_shotDamage", std::nanf(""));
    VexShop& shop = Open({{"Scout", 3, 5, 0.2f, 1, 0}});
    EXPECT_EQ(Template(shop, 0).health, 3);
    EXPECT_FLOAT_EQ(Template(shop, 0).fireRate, 0.2f);
    EXPECT_FLOAT_EQ(Template(shop, 0).shotObject->shotDamage, 5);
    // The unit's own values also replace the damaged ones in the settings, with one warning for
    // each of the three.
    EXPECT_EQ(Settings::GetInt("Ardo_Scout_health", -1), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Ardo_Scout_fireRate", -1), 0.2f);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 3);
}

}  // namespace
