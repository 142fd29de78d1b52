// The shooter's upgrade shop: one player unit at a time as a spinning model; paging through the
// units, buying locked ones with money, choosing an unlocked one to play with, and upgrading the
// shown unit's health, shot damage and fire rate. Bought units, upgrades, the chosen unit and
// the money live in stored settings. The shop object outlives scene loads; a game scene's round
// controller takes `currentPlayer` as its player template.
//
// Design: the units are VexPlayer templates that belong to the shop and live as long as it.
// The three stats are one table (UpgradeStat, upgrade_stat.h) that every upgrade runs through.
// Their upgrade keys ("Ardo_" + playerName + "_health" / "_shotDamage" / "_fireRate") are filled
// in at set-up, when stored upgrades replace the templates' values; an upgrade changes the
// template of every unit with that playerName and stores the new value. The model on show is a
// copy of the unit's template whose player does not play; its object's name, the template's
// name, is the key of the unit's lock state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "shooter/types/shop_item.h"

namespace Platform {
class Button;
class Text;
class Texture;
}  // namespace Platform

namespace Vexmoor {

class VexPlayer;
struct UpgradeStat;

class VexShop : public Platform::Component {
    POCKET_COMPONENT(VexShop)
public:
    // Every upgrade step costs this much, and needs at least this much money.
    static constexpr int kUpgradePrice = 5000;
    static constexpr int kHealthStep = 1;
    static constexpr float kDamageStep = 0.33f;
    static constexpr float kFireRateStep = 0.04f;

    int moneyLeft = 0;
    Platform::ObjectRef moneyText;
    Platform::Ref<Platform::Text> priceText;
    std::string moneySign = "$";
    std::string moneySettingKey = "Ardo_Money";
    int currentItem = 0;
    std::string currentPlayerKey = "Ardentor_CurrentPlayer";
    Platform::Ref<VexPlayer> currentPlayer;
    std::vector<Types::ShopItem> items;
    Platform::ObjectRef currentIcon;
    Platform::ObjectRef unlockEffect;
    Platform::Ref<Platform::Button> buttonNextItem;
    Platform::Ref<Platform::Button> buttonPrevItem;
    Platform::Ref<Platform::Button> buttonSelectItem;
    std::string changeItemButton = "Horizontal";
    std::string selectItemButton = "Submit";
    bool buttonPressed = false;
    Platform::Vec3 itemIconPosition{0, 0, 0};
    float itemSpinSpeed = 100;  // degrees per second
    float itemRotation = 0;     // degrees
    Platform::Texture* lockedTexture = nullptr;
    float healthMax = 0;
    float damageMax = 0;
    float fireRateMax = 0.1f;  // seconds

    // Each time the shop becomes active: keeps one shop alive across scenes, reads the money
    // and the chosen unit, takes the upgrade caps once, and shows the unit if the shop is open.
    void OnEnable() override;
    // Removes the model, remembering its spin.
    void OnDisable() override;
    // Binds the buttons and applies the stored upgrades to the unit templates (once).
    void Start() override;
    // Spins the model and pages or selects by the configured axis and button while open.
    void Update() override;

    // Pages by `changeValue` units (wrapping both ways) and rebuilds the model and the displays.
    void ChangeItem(int changeValue);
    // Chooses the shown unit and closes the shop when it is bought; else buys it if the money
    // suffices.
    void SelectItem();
    // One upgrade step of the shown unit, if it is below its cap and the money suffices.
    void AddHealth();
    void AddShootDamage();
    void AddFireRate();
    // Whether the step would do something now: the shown unit is below that cap and the money
    // suffices. Screens grey out the buttons that would not.
    bool CanAddHealth() const;
    bool CanAddShootDamage() const;
    bool CanAddFireRate() const;
    // Whether SelectItem would do something now: the shown unit is bought, or the money buys it.
    bool CanSelectItem() const;
    // Copies the health, shot damage and fire rate of the player on `player` into every unit
    // template with the same playerName.
    void SaveToItems(Platform::ObjectRef player);

    // The shop is open: its canvas is enabled.
    bool IsOpen() const;

    static void Describe(Platform::ClassBuilder<VexShop>& b) {
        b.Field("moneyLeft", &VexShop::moneyLeft);
        b.Field("moneyText", &VexShop::moneyText);
        b.Field("priceText", &VexShop::priceText);
        b.Field("moneySign", &VexShop::moneySign);
        b.Field("moneySettingKey", &VexShop::moneySettingKey);
        b.Field("currentItem", &VexShop::currentItem);
        b.Field("currentPlayerKey", &VexShop::currentPlayerKey);
        b.Field("currentPlayer", &VexShop::currentPlayer);
        b.Field("items", &VexShop::items);
        b.Field("currentIcon", &VexShop::currentIcon);
        b.Field("unlockEffect", &VexShop::unlockEffect);
        b.Field("buttonNextItem", &VexShop::buttonNextItem);
        b.Field("buttonPrevItem", &VexShop::buttonPrevItem);
        b.Field("buttonSelectItem", &VexShop::buttonSelectItem);
        b.Field("changeItemButton", &VexShop::changeItemButton);
        b.Field("selectItemButton", &VexShop::selectItemButton);
        b.Field("buttonPressed", &VexShop::buttonPressed);
        b.Field("itemIconPosition", &VexShop::itemIconPosition);
        b.Field("itemSpinSpeed", &VexShop::itemSpinSpeed);
        b.Field("itemRotation", &VexShop::itemRotation);
        b.Field("lockedTexture", &VexShop::lockedTexture);
        b.Field("healthMax", &VexShop::healthMax);
        b.Field("damageMax", &VexShop::damageMax);
        b.Field("fireRateMax", &VexShop::fireRateMax);
        b.Op("ChangeItem", &VexShop::ChangeItem);
        b.Op("SelectItem", &VexShop::SelectItem);
        b.Op("AddHealth", &VexShop::AddHealth);
        b.Op("AddShootDamage", &VexShop::AddShootDamage);
        b.Op("AddFireRate", &VexShop::AddFireRate);
        b.Op("SaveToItems", &VexShop::SaveToItems);
    }

private:
    VexPlayer* PlayerOf(const Types::ShopItem& item) const;
    VexPlayer* ShownPlayer() const;
    // The item's index in `items` moved inside the list: above the end to 0, below 0 to the end.
    int Wrapped(int index) const;
    void ShowMoney();
    void ShowStats(const VexPlayer& p);
    void ShowStat(const UpgradeStat& stat, const VexPlayer& p);
    // One step of `stat` on the shown unit (see CanUpgrade), paid, stored and shown.
    void Upgrade(const UpgradeStat& stat);
    bool CanUpgrade(const UpgradeStat& stat) const;
    // Takes the step price off the stored money; false (nothing spent) when it holds less.
    bool SpendOnUpgrade();
    void ApplyStoredUpgrades();

    bool setUp_ = false;
    std::uint64_t storeSeen_ = 0;  // the store's revision the shown money was read at
    // Cached interface names, interned once.
    Platform::Name changeAxis_, selectButton_;
};

}  // namespace Vexmoor
