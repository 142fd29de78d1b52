#include "scenes/shooter/shop_screen.h"

#include <memory>

#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/menu_audio.h"
#include "scenes/kit/kit.h"
#include "scenes/shooter/shooter_effects.h"
#include "scenes/shooter/shooter_sounds.h"
#include "scenes/shooter/shop_button_states.h"
#include "scenes/shooter/shop_door.h"
#include "scenes/shooter/shop_units.h"
#include "shooter/menu/vex_shop.h"
#include "shooter/vex_keys.h"

namespace Scenes {

using namespace Platform;
using Kit::Place;
using Kit::Spot;
using Vexmoor::VexShop;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

namespace {

// Dark diagonal stripes: a locked unit's model wears them over its colours.
Texture* LockedTexture() {
    const char* key = "menus/shop/Locked";
    if (Texture* found = Resources::Find<Texture>(key)) return found;
    auto texture = std::make_unique<Texture>("Locked", 16, 16, Palette::kLockedLight);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x + y) % 8 < 3) texture->SetPixel(x, y, Palette::kLockedDark);
    texture->filterMode = FilterMode::Point;
    return &Resources::Add<Texture>(key, std::move(texture));
}

struct StatRow {
    const char* object;  // the row's name under "Base/Stats"
    const char* caption;
    const char* upgrade;  // the shop's operation that buys one step
};

constexpr StatRow kRows[] = {
    {Vexmoor::Keys::kShopHealth, "HEALTH", "AddHealth"},
    {Vexmoor::Keys::kShopDamage, "DAMAGE", "AddShootDamage"},
    {Vexmoor::Keys::kShopFireRate, "FIRE RATE", "AddFireRate"},
};

struct Row {
    Button* upgrade;
    Text* cap;
};

// One stat: its caption, the figure with its cap ("5 / 8"), the bar on the stat's common scale,
// and the upgrade button with its price behind a coin (or a lock, or MAX).
Row MakeStatRow(GameObject& stats, const StatRow& row, float y, GameObject& shopObject, const MenuAudio::Clips& clips) {
    GameObject& r = Kit::MakeElement(stats, row.object, Place::Centre({0, y}, {420, 100}));
    Kit::MakeLabel(r, "Caption", Place::At({0, 1}, {10, -4}, {170, 34}), Kit::Phrase(row.caption), Type::kBody - 4, Palette::kText,
                   TextAnchor::UpperLeft);
    Kit::MakeLabel(r, Vexmoor::Keys::kLabel, Place::At({0, 1}, {180, -2}, {74, 36}), "0", Type::kButton, Palette::kText,
                   TextAnchor::UpperRight);
    Text& cap = Kit::MakeLabel(r, "Cap", Place::At({0, 1}, {258, -6}, {66, 32}), "", Type::kCaption, Palette::kTextDim,
                               TextAnchor::UpperLeft);
    Kit::MakePanel(r, "Back", Place::At({0, 0}, {10, 16}, {310, 24}), Palette::kSlot, false);
    Image& full = Kit::MakePanel(r, Vexmoor::Keys::kFill, Place::At({0, 0}, {10, 16}, {310, 24}), Palette::kGold, false);
    full.type = ImageType::Filled;
    full.fillMethod = FillMethod::Horizontal;
    Button& plus = Kit::MakeButton(r, "Upgrade", Place::At({1, 0.5f}, {-2, 0}, {84, 84}), "+", Palette::kBuy, Type::kHeading - 8);
    Kit::Arrange(*plus.gameObject().Find("Label"), Place::At({0.5f, 1}, {0, -2}, {84, 52}));
    Image& coin = Kit::MakePanel(plus.gameObject(), "Coin", Place::At({0, 0}, {6, 8}, {16, 16}), Palette::kGold, false);
    coin.sprite = &Kit::Icons::Disc();
    Kit::MakeLabel(plus.gameObject(), "Price", Place::At({1, 0}, {-4, 4}, {58, 24}), std::to_string(VexShop::kUpgradePrice),
                   Type::kMinimum + 1, Palette::kGold, TextAnchor::MiddleRight);
    Image& lock = Kit::MakePanel(plus.gameObject(), "Lock", Place::At({0.5f, 0}, {0, 6}, {24, 24}), Palette::kText, false);
    lock.sprite = &Kit::Icons::Lock();
    lock.gameObject().SetActive(false);
    plus.onClick.AddCall(shopObject.ref(), Name(row.upgrade));
    MenuAudio::ClickSound(plus, clips.upgrade);
    return {&plus, &cap};
}

}  // namespace

VexShop& MakeShopScreen(World& world) {
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& canvas = Kit::MakeCanvas(world, "ShopCanvas", 10);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    GameObject& base = Kit::MakeElement(canvas, "Base", Place::Stretch());

    // The frame around the model: bands at the top and bottom and the stats panel at the right.
    // Portrait: the model in the upper half between the arrows, the stats below it.
    Kit::MakePanel(base, "TopBand", Spot(Place::Band(1, 0, 96), Place::Band(1, 0, 120)), Palette::kShade, false);
    Kit::MakePanel(base, "BottomBand", Spot(Place::Band(0, 0, 150), Place::Band(0, 0, 130)), Palette::kShade, false);
    Kit::MakeLabel(base, "Title", Spot(Place::At({0, 1}, {36, -20}, {500, 56}), Place::At({0, 1}, {24, -32}, {380, 56})),
                   Kit::Phrase("UPGRADE SHOP"), Kit::FontSize(Type::kHeading - 4, Type::kLarge), Palette::kAccent, TextAnchor::MiddleLeft);
    Text& money = Kit::MakeLabel(base, "Money", Spot(Place::At({1, 1}, {-36, -20}, {420, 56}), Place::At({1, 1}, {-24, -32}, {280, 56})),
                                 "0$", Kit::FontSize(Type::kHeading - 4, Type::kLarge), Palette::kGold, TextAnchor::MiddleRight);
    Kit::MakeLabel(base, "UnitName", Spot(Place::Centre({-250, 210}, {500, 60}), Place::Centre({0, 470}, {600, 60})), "",
                   Type::kHeading - 2, Palette::kText);

    Button& prev = Kit::MakeButton(base, "Prev", Spot(Place::Centre({-560, 20}, {90, 140}), Place::Centre({-300, 250}, {80, 140})), "<",
                                   Palette::kButton, Type::kTitle);
    Button& next = Kit::MakeButton(base, "Next", Spot(Place::Centre({60, 20}, {90, 140}), Place::Centre({300, 250}, {80, 140})), ">",
                                   Palette::kButton, Type::kTitle);
    for (Button* arrow : {&prev, &next}) {
        // Left and right page by the shop's own axis; navigation leaves the arrows out.
        arrow->navigation = NavigationMode::None;
        MenuAudio::ClickSound(*arrow, clips.page);
    }
    Button& select = Kit::MakeButton(base, "Select", Spot(Place::At({0.5f, 0}, {-250, 40}, {280, 84}), Place::Centre({0, -10}, {320, 84})),
                                     "GO!", Palette::kAccent, Type::kHeading - 8);
    MenuAudio::ClickSound(select, clips.buy);

    GameObject& stats =
        Kit::MakePanel(base, "Stats", Spot(Place::Centre({380, 10}, {460, 440}), Place::Centre({0, -285}, {600, 440})), Palette::kPanel, false)
            .gameObject();
    Row rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = MakeStatRow(stats, kRows[i], 145 - float(i) * 125, canvas, clips);
    Text& reason = Kit::MakeLabel(stats, "Reason", Place::At({0.5f, 0}, {0, 12}, {-1, 28}), "", Type::kHint, Palette::kTextDim);

    Button& back = Kit::MakeButton(base, "Back", Spot(Place::At({0, 0}, {36, 47}, {170, 70}), Place::At({0, 0}, {24, 44}, {200, 76})),
                                   Kit::Phrase("BACK"));
    // The menu behind the shop is a new one on every visit: the back button finds it when pressed.
    back.onClick.AddListener([] {
        if (ShopDoor* door = World::Current().FindObjectOfType<ShopDoor>()) door->Close();
    });
    MenuAudio::ClickSound(back, clips.click);
    Kit::MakeLabel(base, "Keys", Spot(Place::At({1, 0}, {-36, 22}, {640, 30}), Place::At({0.5f, 0}, {0, 8}, {690, 28})),
                   Kit::Phrase("LEFT / RIGHT  PAGE     UP / DOWN  PICK     ENTER  PRESS     ESC  BACK"),
                   Kit::FontSize(Type::kHint, Type::kMinimum + 1), Palette::kTextDim, TextAnchor::MiddleRight);

    canvas.AddComponent<ShopButtonStates>([&](ShopButtonStates& b) {
        b.healthButton = rows[0].upgrade;
        b.damageButton = rows[1].upgrade;
        b.fireRateButton = rows[2].upgrade;
        b.healthCap = rows[0].cap;
        b.damageCap = rows[1].cap;
        b.fireRateCap = rows[2].cap;
        b.reason = &reason;
    });
    return canvas.AddComponent<VexShop>([&](VexShop& s) {
        s.moneyText = money.gameObject().ref();
        s.priceText = select.gameObject().Find("Label")->GetComponent<Text>();
        s.moneySettingKey = Vexmoor::Keys::kMoney;
        s.items = MakeShopUnits(world, Sounds());
        s.unlockEffect = ShooterEffects::Burst(world, "UnlockBurst", Palette::kGold, 40, 6, 0.3f).ref();
        s.buttonNextItem = &next;
        s.buttonPrevItem = &prev;
        s.buttonSelectItem = &select;
        // Submit reaches the buy-or-choose button through the event system, which also presses
        // the upgrade buttons; the shop's own key would press the select button a second time.
        s.selectItemButton = "";
        s.itemIconPosition = kShopModelPosition;
        s.itemSpinSpeed = 45;
        s.itemRotation = 150;  // a three-quarter view, the gun towards the camera
        s.lockedTexture = LockedTexture();
    });
}

}  // namespace Scenes
