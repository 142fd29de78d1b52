/*
 * Checks which player a stage starts with: the unit chosen in a shop kept from a menu, with its
 * stored upgrades, or the stage's own when there is no shop. The order matters: upgrades are
 * stored first, KeptShop then builds the shop and lets it read them, and only then does Load start
 * the stage that looks for it.
 */
#include <gtest/gtest.h>

#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using Vexmoor::VexPlayer;
using Vexmoor::VexShop;
using Vexmoor::VexShot;

namespace {

class ChosenUnitTest : public ShooterTest::ShooterFixture {
protected:
    // A shop kept from a menu, selling a unit whose upgrades are stored already, and a stronger
    // one whose health and damage set the upgrades' caps.
    VexShop& KeptShop() {
        GameObject& shot = world().CreateTemplate("HeavyBolt");
        shot.SetTag(Name("Shot"));
        VexShot& bolt = shot.AddComponent<VexShot>([](VexShot& s) { s.shotDamage = 5; });
        GameObject& unit = world().CreateTemplate("Warden");
        unit.AddComponent<VexPlayer>([&](VexPlayer& p) {
            p.playerName = "Warden";
            p.health = 3;
            p.shotObject = Ref<VexShot>(&bolt);
        });
        GameObject& strongShot = world().CreateTemplate("SiegeBolt");
        VexShot& siege = strongShot.AddComponent<VexShot>([](VexShot& s) { s.shotDamage = 6; });
        GameObject& strong = world().CreateTemplate("Bastion");
        // Without this unit the caps would be the Warden's own 3 health and 5 damage, and the
        // stored 5 and 5.66 would be cut down to them. With it the caps are 6 and 6.
        strong.AddComponent<VexPlayer>([&](VexPlayer& p) {
            p.playerName = "Bastion";
            p.health = 6;
            p.shotObject = Ref<VexShot>(&siege);
        });
        GameObject& root = world().CreateObject("Shop");
        // The canvas is off, so the shop is present but closed while the stage plays.
        root.AddComponent<Canvas>([](Canvas& c) { c.SetEnabled(false); });
        VexShop& shop = root.AddComponent<VexShop>([&](VexShop& s) {
            // The first unit is owned (lock state 1) and the second is still for sale at 1000. No
            // choice is stored, so the shop takes the first.
            s.items = {Vexmoor::Types::ShopItem{&unit, 1, 0}, Vexmoor::Types::ShopItem{&strong, 0, 1000}};
        });
        // The shop sets itself up in this frame; it has to be done before the stage loads.
        Frames(1);
        return shop;
    }
};

TEST_F(ChosenUnitTest, TheShopsUnitPlaysTheNextGameWithItsUpgrades) {
    Settings::Store().SetInt("Ardo_Warden_health", 5);
    Settings::Store().SetFloat("Ardo_Warden_shotDamage", 5.66f);
    KeptShop();
    Load();
    VexPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerName, "Warden");
    EXPECT_EQ(player->health, 5);
    EXPECT_FLOAT_EQ(player->shotObject->shotDamage, 5.66f);
    EXPECT_EQ(Controller().playerObject.Get(), player);
}

TEST_F(ChosenUnitTest, WithoutAShopTheStagesOwnPlayerPlays) {
    Load();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->playerName, "");
}

}  // namespace
