#include "shooter/menu/vex_shop.h"

#include <algorithm>
#include <vector>

#include "platform/animation/animation.h"
#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/saturate.h"
#include "platform/core/template_copy.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooter/menu/upgrade_stat.h"
#include "shooter/vex_stored.h"
#include "shooter/vex_player.h"
#include "shooter/vex_shot.h"

namespace Vexmoor {

using Platform::Settings;

namespace {

const Platform::Name kMainTex("_MainTex");

void SetFill(Platform::GameObject& shop, const char* path, float amount) {
    if (Platform::GameObject* o = shop.Find(path))
        if (auto* image = o->GetComponent<Platform::Image>()) image->SetFillAmount(amount);
}

void SetText(Platform::GameObject& shop, const char* path, std::string text) {
    if (Platform::GameObject* o = shop.Find(path))
        if (auto* t = o->GetComponent<Platform::Text>()) t->text = std::move(text);
}

VexShot* ShotOf(const VexPlayer& p) { return p.shotObject.Get(); }

// Finds the templates that the fields of a hierarchy's components point at.
class TemplateFinder : public Platform::RefVisitor {
public:
    explicit TemplateFinder(std::vector<Platform::GameObject*>& found) : found_(found) {}
    void Visit(Platform::ObjectRef& ref) override {
        if (Platform::GameObject* o = ref.Get(); o && o->isTemplate()) found_.push_back(&o->root());
    }

private:
    std::vector<Platform::GameObject*>& found_;
};

// Keeps `root` alive across scene loads together with every template it is made from (a unit's
// shot, its effects, and theirs), so that a unit chosen in a menu still fires in the game.
void KeepWithShop(Platform::World& world, Platform::GameObject& root) {
    std::vector<Platform::GameObject*> pending{&root};
    TemplateFinder finder(pending);
    while (!pending.empty()) {
        Platform::GameObject* o = pending.back();
        pending.pop_back();
        if (o->persistent()) continue;
        world.DontDestroyOnLoad(*o);
        Platform::VisitHierarchyRefs(*o, finder);
    }
}

}  // namespace

bool VexShop::IsOpen() const {
    const auto* canvas = GetComponent<Platform::Canvas>();
    return canvas && canvas->enabled();
}

VexPlayer* VexShop::PlayerOf(const Types::ShopItem& item) const {
    Platform::GameObject* icon = item.itemIcon.Get();
    return icon ? icon->GetComponent<VexPlayer>() : nullptr;
}

VexPlayer* VexShop::ShownPlayer() const {
    Platform::GameObject* icon = currentIcon.Get();
    return icon ? icon->GetComponent<VexPlayer>() : nullptr;
}

int VexShop::Wrapped(int index) const {
    const int last = int(items.size()) - 1;
    if (index > last) return 0;
    if (index < 0) return last;
    return index;
}

void VexShop::OnEnable() {
    Platform::World& world = gameObject().world();
    changeAxis_ = Platform::Name(changeItemButton);
    selectButton_ = Platform::Name(selectItemButton);
    world.DontDestroyOnLoad(gameObject());
    // The shop that lived on from an earlier scene keeps its state; a newer one made by entering
    // the menu again gives way to it.
    for (VexShop* other : world.FindObjectsOfType<VexShop>(true)) {
        if (other == this || other->gameObject().destroyed()) continue;
        world.Destroy(gameObject());
        return;
    }
    if (items.empty()) return;

    // The units are the shop's: they live on with it across scene loads.
    for (const Types::ShopItem& item : items)
        if (Platform::GameObject* icon = item.itemIcon.Get()) KeepWithShop(world, *icon);
    if (Platform::GameObject* effect = unlockEffect.Get()) KeepWithShop(world, *effect);

    moneyLeft = Stored::Money(moneySettingKey).Balance(moneyLeft);
    storeSeen_ = Settings::Store().revision();
    ShowMoney();

    if (healthMax == 0 && damageMax == 0) {
        for (const Types::ShopItem& item : items) {
            const VexPlayer* p = PlayerOf(item);
            if (!p) continue;
            healthMax = std::max(healthMax, float(p->health));
            if (const VexShot* shot = ShotOf(*p)) damageMax = std::max(damageMax, shot->shotDamage);
        }
    }

    const int stored = Stored::CurrentPlayer(currentPlayerKey).Get(currentItem);
    currentItem = stored >= 0 && stored < int(items.size()) ? stored : 0;
    if (currentItem != stored)
        Platform::Log::Warning("Stored \"" + currentPlayerKey + "\" names no shop unit; showing the first");
    currentPlayer = PlayerOf(items[std::size_t(currentItem)]);

    // The first time, set-up has yet to put the stored upgrades into the templates; it shows the
    // unit itself once it has.
    if (setUp_ && IsOpen()) ChangeItem(0);
}

void VexShop::OnDisable() {
    Platform::GameObject* icon = currentIcon.Get();
    if (!icon) return;
    itemRotation = icon->eulerAngles().y;
    gameObject().world().Destroy(*icon);
    currentIcon = nullptr;
}

void VexShop::Start() {
    if (gameObject().destroyed() || items.empty()) return;
    const Platform::Ref<VexShop> self(this);
    if (auto* next = buttonNextItem.Get())
        next->onClick.AddListener([self] { if (VexShop* s = self.Get()) s->ChangeItem(1); });
    if (auto* prev = buttonPrevItem.Get())
        prev->onClick.AddListener([self] { if (VexShop* s = self.Get()) s->ChangeItem(-1); });
    if (auto* select = buttonSelectItem.Get())
        select->onClick.AddListener([self] { if (VexShop* s = self.Get()) s->SelectItem(); });
    ApplyStoredUpgrades();
    setUp_ = true;
    if (IsOpen()) ChangeItem(0);
}

namespace {

// How an upgrade reaches the store: over a damaged value it is repaired; where none is stored it
// is seeded, so a store read only later keeps the upgrade it holds; a bought one keeps the
// better of two sessions' values (the larger, or the smaller for a stat that falls).
enum class UpgradeWrite { Repair, Seed, Bought };

template <class T>
void Write(const Platform::Record<T>& record, T value, UpgradeWrite how) {
    if (how == UpgradeWrite::Seed) record.Seed(value);
    else if (how == UpgradeWrite::Bought) record.KeepBest(value);
    else record.Repair(value);
}

void StoreUpgrade(const UpgradeStat& stat, const VexPlayer& unit, UpgradeWrite how) {
    const std::string& key = unit.*stat.key;
    const float value = stat.get(unit);
    const Platform::Better better = stat.step < 0 ? Platform::Better::Smaller : Platform::Better::Larger;
    if (stat.storedAsInt)
        Write(Stored::IntUpgrade(key, better), Platform::SaturateToInt(value), how);
    else
        Write(Stored::FloatUpgrade(key, better), value, how);
}

// Takes the upgrade of `stat` stored under the unit's key into the unit, or seeds the unit's
// value there when none is. A stored value no unit could have (no health, no damage, no pause
// between shots) is damage to the store, not an upgrade: the unit keeps its own, which replaces
// it. A stored value beyond what the upgrades reach (the shop's cap, or the unit's own value
// where that is better) is held there, with a warning.
void TakeUpgrade(const UpgradeStat& stat, VexPlayer& unit, float capValue) {
    const std::string& key = unit.*stat.key;
    const float own = stat.get(unit);
    if (!Settings::HasKey(key)) {
        StoreUpgrade(stat, unit, UpgradeWrite::Seed);
        return;
    }
    const float read = stat.storedAsInt ? float(Settings::GetInt(key, Platform::SaturateToInt(own)))
                                        : Settings::GetFloat(key, own);
    if (!stat.sane(read)) {
        Platform::Log::Warning("Stored \"" + key + "\" is no upgrade a unit can have; the unit keeps its own");
        StoreUpgrade(stat, unit, UpgradeWrite::Repair);
        return;
    }
    const float reach = stat.step > 0 ? std::max(own, capValue) : std::min(own, capValue);
    if (!stat.BelowCap(reach, read)) {
        stat.set(unit, read);
        return;
    }
    stat.set(unit, reach);
    const float taken = stat.get(unit);
    Platform::Log::Warning("Stored \"" + key + "\" is beyond what the upgrades reach; taking " +
                           (stat.storedAsInt ? std::to_string(Platform::SaturateToInt(taken))
                                             : Platform::FormatFloat(taken)));
    StoreUpgrade(stat, unit, UpgradeWrite::Repair);
}

}  // namespace

void VexShop::ApplyStoredUpgrades() {
    Platform::Settings::Transaction writes;
    for (const Types::ShopItem& item : items) {
        VexPlayer* p = PlayerOf(item);
        if (!p) continue;
        for (const UpgradeStat& stat : UpgradeStats()) {
            p->*stat.key = "Ardo_" + p->playerName + stat.keySuffix;
            if (stat.has(*p)) TakeUpgrade(stat, *p, this->*stat.cap);
        }
    }
    writes.Commit();
}

void VexShop::Update() {
    if (items.empty() || !IsOpen()) return;
    // The store read late, or another session's money joined in: show what it holds now.
    if (const std::uint64_t seen = Settings::Store().revision(); seen != storeSeen_) {
        storeSeen_ = seen;
        moneyLeft = Stored::Money(moneySettingKey).Balance(moneyLeft);
        ShowMoney();
    }
    if (Platform::GameObject* icon = currentIcon.Get())
        icon->SetRotation(Platform::Euler(0, itemSpinSpeed * Platform::Time::deltaTime(), 0) * icon->rotation());

    const float axis = Platform::Input::GetAxis(changeAxis_);
    if (buttonPressed) {
        if (axis == 0 || Platform::Input::GetButtonUp(selectButton_)) buttonPressed = false;
        return;
    }
    if (axis > 0) {
        if (auto* next = buttonNextItem.Get()) next->Press();
    } else if (axis < 0) {
        if (auto* prev = buttonPrevItem.Get()) prev->Press();
    }
    if (Platform::Input::GetButtonDown(selectButton_))
        if (auto* select = buttonSelectItem.Get()) select->Press();
    if (axis != 0 || Platform::Input::GetButton(selectButton_)) buttonPressed = true;
}

void VexShop::ChangeItem(int changeValue) {
    if (items.empty()) return;
    currentItem = Wrapped(Platform::SaturatingAdd(currentItem, changeValue));
    Platform::World& world = gameObject().world();
    if (Platform::GameObject* old = currentIcon.Get()) {
        itemRotation = old->eulerAngles().y;
        world.Destroy(*old);
        currentIcon = nullptr;
    }

    Types::ShopItem& item = items[std::size_t(currentItem)];
    Platform::GameObject* icon = item.itemIcon.Get();
    if (icon) {
        Platform::GameObject& copy = world.Instantiate(*icon, itemIconPosition, Platform::Euler(0, itemRotation, 0));
        currentIcon = &copy;
        if (auto* animation = copy.GetComponent<Platform::Animation>()) animation->Play();
        if (VexPlayer* p = copy.GetComponent<VexPlayer>()) {
            // A model on a stand, not a unit in a game: it keeps its values but does not play.
            p->SetEnabled(false);
            ShowStats(*p);
        }
        item.lockState = Stored::Unit(copy.name()).State(item.lockState);
    }

    if (item.lockState == 1) {
        if (auto* text = priceText.Get()) text->text = Platform::Localization::GetText("GO!");
        Stored::CurrentPlayer(currentPlayerKey).Choose(currentItem);
        return;
    }
    if (Platform::GameObject* copy = currentIcon.Get())
        for (auto* renderer : copy->GetComponentsInChildren<Platform::MeshRenderer>(true))
            renderer->material().SetTexture(kMainTex, lockedTexture);
    if (auto* text = priceText.Get()) text->text = std::to_string(item.price) + moneySign;
}

void VexShop::SelectItem() {
    if (items.empty()) return;
    Types::ShopItem& item = items[std::size_t(currentItem)];
    if (item.lockState == 1) {
        currentPlayer = PlayerOf(item);
        if (Platform::GameObject* icon = currentIcon.Get()) {
            gameObject().world().Destroy(*icon);
            currentIcon = nullptr;
        }
        if (auto* canvas = GetComponent<Platform::Canvas>()) canvas->SetEnabled(false);
        return;
    }
    // The unit, its price and the choice of it are stored together or not at all. The price is
    // taken off the stored money, never a total written over it, so money that a store read late
    // or another session holds is kept.
    const Platform::Wallet money = Stored::Money(moneySettingKey);
    Platform::Settings::Transaction purchase;
    const bool paid = money.Spend(item.price, moneyLeft);
    if (paid) {
        item.lockState = 1;
        if (Platform::GameObject* icon = item.itemIcon.Get()) Stored::Unit(icon->name()).TurnOn();
        if (Platform::GameObject* effect = unlockEffect.Get()) {
            Platform::GameObject* model = currentIcon.Get();
            if (model)
                gameObject().world().Instantiate(*effect, model->position(), model->rotation());
            else
                gameObject().world().Instantiate(*effect);
        }
        ChangeItem(0);  // shows the unit bought, and chooses it
    }
    purchase.Commit();
    moneyLeft = money.Balance(moneyLeft);
    ShowMoney();
}

bool VexShop::SpendOnUpgrade() {
    const Platform::Wallet money = Stored::Money(moneySettingKey);
    const bool paid = money.Spend(kUpgradePrice, moneyLeft);
    moneyLeft = money.Balance(moneyLeft);
    ShowMoney();
    return paid;
}

bool VexShop::CanUpgrade(const UpgradeStat& stat) const {
    const VexPlayer* p = ShownPlayer();
    return p && stat.has(*p) && stat.BelowCap(stat.get(*p), this->*stat.cap) && moneyLeft >= kUpgradePrice;
}

bool VexShop::CanAddHealth() const { return CanUpgrade(UpgradeStatOf(UpgradeStatId::Health)); }
bool VexShop::CanAddShootDamage() const { return CanUpgrade(UpgradeStatOf(UpgradeStatId::ShootDamage)); }
bool VexShop::CanAddFireRate() const { return CanUpgrade(UpgradeStatOf(UpgradeStatId::FireRate)); }

bool VexShop::CanSelectItem() const {
    if (items.empty()) return false;
    const Types::ShopItem& item = items[std::size_t(currentItem)];
    return item.lockState == 1 || moneyLeft >= item.price;
}

void VexShop::Upgrade(const UpgradeStat& stat) {
    VexPlayer* p = ShownPlayer();
    if (!CanUpgrade(stat)) return;
    // The price and the step it buys are stored together or not at all.
    Platform::Settings::Transaction upgrade;
    if (!SpendOnUpgrade()) return;
    stat.set(*p, stat.Stepped(stat.get(*p), this->*stat.cap));
    SaveToItems(p->gameObject().ref());
    StoreUpgrade(stat, *p, UpgradeWrite::Bought);
    upgrade.Commit();
    ShowStat(stat, *p);
}

void VexShop::AddHealth() { Upgrade(UpgradeStatOf(UpgradeStatId::Health)); }
void VexShop::AddShootDamage() { Upgrade(UpgradeStatOf(UpgradeStatId::ShootDamage)); }
void VexShop::AddFireRate() { Upgrade(UpgradeStatOf(UpgradeStatId::FireRate)); }

void VexShop::SaveToItems(Platform::ObjectRef player) {
    Platform::GameObject* o = player.Get();
    const VexPlayer* p = o ? o->GetComponent<VexPlayer>() : nullptr;
    if (!p) return;
    for (const Types::ShopItem& item : items) {
        VexPlayer* unit = PlayerOf(item);
        if (!unit || unit->playerName != p->playerName) continue;
        for (const UpgradeStat& stat : UpgradeStats())
            if (stat.has(*unit) && stat.has(*p)) stat.set(*unit, stat.get(*p));
    }
}

void VexShop::ShowMoney() {
    Platform::GameObject* o = moneyText.Get();
    if (!o) return;
    if (auto* text = o->GetComponent<Platform::Text>()) text->text = std::to_string(moneyLeft) + moneySign;
}

void VexShop::ShowStats(const VexPlayer& p) {
    for (const UpgradeStat& stat : UpgradeStats()) ShowStat(stat, p);
}

void VexShop::ShowStat(const UpgradeStat& stat, const VexPlayer& p) {
    const float value = stat.get(p), cap = this->*stat.cap;
    SetFill(gameObject(), stat.fillPath, stat.fill(value, cap));
    SetText(gameObject(), stat.textPath, stat.text(value, cap));
}

}  // namespace Vexmoor
