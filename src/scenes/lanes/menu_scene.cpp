// "DunMenu": the lane game's menu. A card per level with its best score starts it; the coins
// earned so far, the start prompt worded for the device, the character on its turning stand, the
// shop, the sound switch and the way back to the hub. The shop lists the characters with their
// prices; a press buys a locked one the coins allow, or chooses an unlocked one, and the chosen
// character plays the next game. `--param open=shop` opens straight into the shop.
#include <string>

#include "common/load_level.h"
#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "lanes/dun_shop.h"
#include "lanes/lane_keys.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/localization/localization.h"
#include "platform/render/light.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"
#include "scenes/common/menu_audio.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/lanes/characters.h"
#include "scenes/lanes/lane_hud.h"
#include "scenes/lanes/lane_names.h"
#include "scenes/lanes/menu_widgets.h"
#include "scenes/shooter/shooter_models.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kSky{0.42f, 0.72f, 0.9f, 1};
const Color kGrass{0.36f, 0.62f, 0.3f, 1};
const Color kCard{0.1f, 0.16f, 0.26f, 0.92f};
const Color kAccent{0.25f, 0.72f, 0.45f, 1};
const Color kButton{0.2f, 0.27f, 0.4f, 1};
const Color kText{0.95f, 0.97f, 1, 1};
const Color kGold{1, 0.82f, 0.25f, 1};
const Vec3 kStand(0, 0, 0);

Text& Phrase(Text& text) {
    PhraseLabel::Attach(text);
    return text;
}

void MakeStage(World& world) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) {
        c.backgroundColor = kSky;
        c.fieldOfView = 30;
    });
    // The stand shows on the right of a wide screen, beside the cards.
    camera.SetPosition(Vec3(-8.5f, 3.4f, 3.1f));
    camera.LookAt(Vec3(0, 0.8f, 3.1f));
    GameObject& sun = world.CreateObject("Sun");
    sun.SetEulerAngles(Vec3(50, 60, 0));
    sun.AddComponent<Light>([](Light& l) { l.ambient = Color{0.55f, 0.58f, 0.65f, 1}; });
    ShooterModels::Part(world.CreateObject("Ground"), "Grass", PrimitiveMesh::Plane, ShooterModels::Paint("lanes/menu/Grass", kGrass),
                        Vec3(0, -0.02f, 0), Vec3(3, 1, 3));
    ShooterModels::Part(world.CreateObject("Stand"), "Plinth", PrimitiveMesh::Cylinder,
                        ShooterModels::Paint("lanes/menu/Plinth", Color{0.95f, 0.85f, 0.55f, 1}), kStand + Vec3(0, 0.05f, 0),
                        Vec3(1.3f, 0.05f, 1.3f));
}

std::vector<ObjectRef> MakePreviewModels(World& world) {
    std::vector<ObjectRef> models;
    for (const CharacterDesign& design : kCharacters) {
        GameObject& holder = world.CreateObject(std::string("Preview") + design.name);
        holder.SetPosition(kStand + Vec3(0, 0.1f, 0));
        holder.SetLocalScale(Vec3(1.6f));
        design.model(holder);
        holder.SetActive(false);
        models.push_back(holder.ref());
    }
    return models;
}

Button& LevelCard(GameObject& parent, int index, Vec2 at, Dunmarra::DunLoadLevel& loader) {
    const LaneLevelName& level = kLaneLevels[index];
    Button& card = Kit::MakeButton(parent, std::string(level.scene) + "Card", Place::Centre(at, {330, 250}), "", kCard, kText);
    GameObject& o = card.gameObject();
    Kit::MakePanel(o, "Stripe", Place::At({0.5f, 1}, {0, -4}, {322, 12}), index == 0 ? kAccent : kGold, false);
    Phrase(Kit::MakeLabel(o, "Title", Place::Centre({0, 60}, {310, 56}), level.phrase, 36, kText));
    Phrase(Kit::MakeLabel(o, "Kind", Place::Centre({0, 18}, {310, 30}), index == 0 ? "100 LANES TO THE FINISH" : "NO FINISH. HOW FAR?", 20,
                          Color{kText.r, kText.g, kText.b, 0.7f}));
    Phrase(Kit::MakeLabel(o, "BestCaption", Place::Centre({0, -30}, {310, 28}), "BEST", 22, kGold));
    const int best = Settings::GetInt(std::string(level.scene) + Dunmarra::Keys::kHighScoreSuffix, 0);
    Kit::MakeLabel(o, "Best", Place::Centre({0, -72}, {310, 56}), std::to_string(best), 48, kGold);
    card.onClick.AddCall(loader.gameObject().ref(), Name("LoadLevel"), Arg(level.scene));
    return card;
}

GameObject& MainScreen(World& world, GameObject& canvas, const MenuAudio::Clips& clips, Button*& first, GameObject& screens) {
    GameObject& main = Kit::MakeElement(canvas, "Main", Place::Stretch());
    GameObject& loaderObject = world.CreateObject("Loader");
    Dunmarra::DunLoadLevel& loader = loaderObject.AddComponent<Dunmarra::DunLoadLevel>();
    Button& level1 = LevelCard(main, 0, {-430, 40}, loader);
    Button& endless = LevelCard(main, 1, {-80, 40}, loader);
    for (Button* b : {&level1, &endless}) MenuAudio::ClickSound(*b, clips.start);
    first = &level1;

    Text& prompt = Kit::MakeLabel(main, "Prompt", Place::Centre({-255, -125}, {700, 40}), "", 28, kText);
    prompt.gameObject().AddComponent<Dunmarra::DunTextByPlatform>([](Dunmarra::DunTextByPlatform& t) {
        t.computerText = Localization::GetText("CLICK A ROAD TO START");
        t.mobileText = Localization::GetText("TAP A ROAD TO START");
        t.consoleText = Localization::GetText("PRESS 'A' ON A ROAD TO START");
    });

    Button& shop = Kit::MakeButton(main, "ShopButton", Place::At({0.5f, 0}, {-200, 40}, {300, 80}), "CHARACTERS", kAccent, kText, 30);
    Phrase(*shop.gameObject().Find("Label")->GetComponent<Text>());
    shop.onClick.AddCall(screens.ref(), Name("OpenShop"));
    MenuAudio::ClickSound(shop, clips.page);

    Button& hub = Kit::MakeButton(main, "HubButton", Place::At({0, 0}, {36, 40}, {200, 80}), "< HUB", kButton, kText, 30);
    hub.onClick.AddCall(loaderObject.ref(), Name("LoadLevel"), Arg("Hub"));
    MenuAudio::ClickSound(hub, clips.click);
    return main;
}

GameObject& ShopScreen(World& world, GameObject& canvas, const MenuAudio::Clips& clips, Button*& first, GameObject& screens,
                       Text& coinsText, Dunmarra::DunShop*& shopOut) {
    GameObject& shopScreen = Kit::MakeElement(canvas, "Shop", Place::Stretch());
    Phrase(Kit::MakeLabel(shopScreen, "Heading", Place::At({0, 1}, {40, -130}, {600, 56}), "CHARACTERS", 44, kText, TextAnchor::MiddleLeft));
    Phrase(Kit::MakeLabel(shopScreen, "Hint", Place::At({0, 1}, {40, -180}, {620, 34}), "PICK ONE TO PLAY, OR BUY IT WITH COINS", 22,
                          Color{kText.r, kText.g, kText.b, 0.75f}, TextAnchor::MiddleLeft));
    GameObject& shopObject = world.CreateObject("CharacterShop");
    std::vector<Dunmarra::Types::ShopItem> items;
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterDesign& design = kCharacters[i];
        const float x = -520 + float(i % 3) * 180, y = 60 - float(i / 3) * 175;
        Button& b = Kit::MakeButton(shopScreen, std::string("Item") + design.name, Place::Centre({x, y}, {160, 160}), "", kText, kText);
        GameObject& o = b.gameObject();
        Kit::MakePanel(o, "Swatch", Place::Centre({0, 22}, {80, 80}), design.color, false);
        Phrase(Kit::MakeLabel(o, "Name", Place::Centre({0, -40}, {160, 30}), design.name, 24, Color{0.1f, 0.12f, 0.2f, 1}));
        // The shop writes the price here and hides it once the character is unlocked.
        Text& price = Kit::MakeLabel(o, Dunmarra::Keys::kTextPrice, Place::At({0.5f, 0}, {14, 4}, {110, 34}), "", 28,
                                     Color{0.75f, 0.5f, 0.05f, 1}, TextAnchor::MiddleLeft);
        Kit::MakePanel(price.gameObject(), "Coin", Place::At({0, 0.5f}, {-30, 0}, {24, 24}), kGold, false);
        b.onClick.AddCall(shopObject.ref(), Name("BuyItem"), Arg(i));
        MenuAudio::ClickSound(b, clips.buy);
        items.push_back({o.ref(), i == 0 ? 1 : 0, design.price, design.lockKey});
        if (i == 0) first = &b;
    }
    Dunmarra::DunShop& shop = shopObject.AddComponent<Dunmarra::DunShop>([&](Dunmarra::DunShop& s) {
        s.coinsText = &coinsText;
        s.shopItems = items;
        s.unselectedColor = Color{0.72f, 0.76f, 0.84f, 1};
        s.selectedColor = Color{1, 1, 1, 1};
    });
    shopOut = &shop;
    Button& back = Kit::MakeButton(shopScreen, "BackButton", Place::At({0, 0}, {36, 40}, {200, 80}), "< BACK", kButton, kText, 30);
    back.onClick.AddCall(screens.ref(), Name("CloseShop"));
    MenuAudio::ClickSound(back, clips.click);
    return shopScreen;
}

void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    MakeStage(world);
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    Kit::MakePanel(canvas, "Band", Place::Band(1, 0, 100), Color{0.08f, 0.14f, 0.24f, 0.9f}, false);
    Kit::MakeLabel(canvas, "Title", Place::At({0, 1}, {40, -12}, {800, 76}), "HOP ACROSS", 60, kGold, TextAnchor::MiddleLeft);
    GameObject& wallet = Kit::MakeElement(canvas, "Wallet", Place::At({1, 1}, {-320, -14}, {200, 72}));
    Kit::MakePanel(wallet, "Coin", Place::At({0, 0.5f}, {0, 0}, {40, 40}), kGold, false);
    // The shop keeps the coins shown here.
    Text& coins = Kit::MakeLabel(wallet, "Coins", Place::At({0, 0.5f}, {52, 0}, {150, 60}), "0", 36, kGold, TextAnchor::MiddleLeft);

    GameObject& screensObject = world.CreateObject("Screens");
    Button* mainFirst = nullptr;
    Button* shopFirst = nullptr;
    Dunmarra::DunShop* shop = nullptr;
    GameObject& main = MainScreen(world, canvas, clips, mainFirst, screensObject);
    GameObject& shopScreen = ShopScreen(world, canvas, clips, shopFirst, screensObject, coins, shop);

    GameObject& switched = *world.FindWithTag(Name(MenuAudio::kMusicTag));
    Button& sound = MakeLaneSoundButton(canvas, Place::At({1, 1}, {-36, -20}, {240, 64}), switched);
    MenuAudio::ClickSound(sound, clips.click);

    GameObject& preview = world.CreateObject("CharacterPreview");
    preview.AddComponent<CharacterPreview>([&](CharacterPreview& p) {
        p.models = MakePreviewModels(world);
        p.shop = shop;
    });
    screensObject.AddComponent<LaneMenuScreens>([&](LaneMenuScreens& s) {
        s.mainScreen = main.ref();
        s.shopScreen = shopScreen.ref();
        s.mainFirst = mainFirst->gameObject().ref();
        s.shopFirst = shopFirst->gameObject().ref();
        s.openShopAtStart = scene.params.Word("open") == "shop";
    });
    canvas.AddComponent<Dunmarra::DunSelectButton>([&](Dunmarra::DunSelectButton& s) { s.selectedButton = mainFirst->gameObject().ref(); });
    Kit::MakeEventSystem(world, &mainFirst->gameObject());
}

const SceneRegistration registration(kLaneMenu, &BuildMenu);

}  // namespace
}  // namespace Scenes
