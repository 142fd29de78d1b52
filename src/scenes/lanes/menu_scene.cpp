// "DunMenu": the lane game's menu. A card per level with its best score starts it; the coins
// earned so far, the start prompt worded for the device, the character on its turning stand, the
// shop, the sound switch and the way back to the hub. The shop lists the characters with their
// prices; a press buys a locked one the coins allow, or chooses an unlocked one, and the chosen
// character plays the next game. `--param open=shop` opens straight into the shop.
#include <string>

#include "ads/ready_ads_trigger.h"
#include "common/load_level.h"
#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "lanes/dun_shop.h"
#include "lanes/lane_keys.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/render/light.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/menu_audio.h"
#include "scenes/kit/kit.h"
#include "scenes/lanes/characters.h"
#include "scenes/common/language_button.h"
#include "scenes/hub/hub_decor.h"
#include "scenes/lanes/lane_hud.h"
#include "scenes/lanes/lane_names.h"
#include "scenes/lanes/lane_widgets.h"
#include "scenes/lanes/menu_widgets.h"
#include "scenes/shooter/shooter_models.h"
#include "shell/hand_switch.h"
#include "shell/random_show_character.h"
#include "shell/restore_time_scale.h"
#include "shell/screen_shot.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

// The 3D view behind the interface: a meadow under a sky.
const Color kSky{0.42f, 0.72f, 0.9f, 1};
const Color kGrass{0.36f, 0.62f, 0.3f, 1};
const Color kPlinth{0.95f, 0.85f, 0.55f, 1};
// The camera, the plinth and the preview models all take their place from this point, so moving it
// moves the whole display together.
const Vec3 kStand(0, 0, 0);

// Builds what stands in the world behind the canvas: the tagged camera, the sun with the menu's
// ambient light, the ground and the plinth. The preview models are made apart from it, in
// MakePreviewModels.
void MakeStage(World& world) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) {
        c.backgroundColor = kSky;
        c.fieldOfView = 30;
    });
    camera.AddComponent<ShowcaseCamera>([](ShowcaseCamera& s) { s.stand = kStand; });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetEulerAngles(Vec3(50, 60, 0));
    sun.AddComponent<Light>([](Light& l) { l.ambient = Palette::kMenuAmbient; });
    ShooterModels::Part(world.CreateObject("Ground"), "Grass", PrimitiveMesh::Plane, ShooterModels::Paint("lanes/menu/Grass", kGrass),
                        Vec3(0, -0.02f, 0), Vec3(8, 1, 8));
    // The plinth's centre lies 0.05 above kStand and the preview models are set 0.1 above it. A
    // change of the plinth's height needs the matching change in MakePreviewModels.
    ShooterModels::Part(world.CreateObject("Stand"), "Plinth", PrimitiveMesh::Cylinder,
                        ShooterModels::Paint("lanes/menu/Plinth", kPlinth), kStand + Vec3(0, 0.05f, 0),
                        Vec3(1.3f, 0.05f, 1.3f));
}

// Makes one holder per character, in the order of kCharacters, which is also the order of the
// shop's items, so an index means the same character in both lists. All start inactive;
// CharacterPreview is given the list together with the shop.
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

// Builds one level's card from its entry in kLaneLevels. Index 0 gets the lane colour and the
// finish wording, and any other index gets gold and the endless wording, so a further level would
// need its own case here. The returned button lets the caller add the click sound and choose the
// first selection.
Button& LevelCard(GameObject& parent, int index, const Spot& spot, Dunmarra::DunLoadLevel& loader) {
    const LaneLevelName& level = kLaneLevels[index];
    Button& card = Kit::MakeButton(parent, std::string(level.scene) + "Card", spot, "", Palette::kCard);
    GameObject& o = card.gameObject();
    Kit::MakePanel(o, "Stripe", Place::At({0.5f, 1}, {0, -4}, {310, 12}), index == 0 ? Palette::kLanes : Palette::kGold, false);
    Kit::MakeLabel(o, "Title", Place::Centre({0, 60}, {310, 56}), Kit::Phrase(level.phrase), Type::kLarge - 2);
    Kit::MakeLabel(o, "Kind", Place::Centre({0, 18}, {310, 30}),
                   Kit::Phrase(index == 0 ? "100 LANES TO THE FINISH" : "NO FINISH. HOW FAR?"), Type::kCaption, Palette::kTextDim);
    Kit::MakeLabel(o, "BestCaption", Place::Centre({0, -30}, {310, 28}), Kit::Phrase("BEST"), Type::kCaption, Palette::kGold);
    // The key is the level's scene name followed by the shared suffix, so each level has its own
    // best, and 0 shows when none is stored. It is read once, while the menu is built.
    const int best = Settings::GetInt(std::string(level.scene) + Dunmarra::Keys::kHighScoreSuffix, 0);
    Kit::MakeLabel(o, "Best", Place::Centre({0, -72}, {310, 56}), std::to_string(best), Type::kHeading, Palette::kGold);
    // The call is bound by object, method name and argument, so the name must match the loader's
    // method and the argument is the scene to open.
    card.onClick.AddCall(loader.gameObject().ref(), Name("LoadLevel"), Arg(level.scene));
    return card;
}

// Landscape: the cards on the left, the character on the right. Portrait: the character above,
// the cards below it.
GameObject& MainScreen(World& world, GameObject& canvas, const MenuAudio::Clips& clips, Button*& first, GameObject& screens) {
    // The main screen's parts hang under this one element, so they can be switched as a whole when
    // the shop opens. The loader is a world object outside it, shared by both level cards and the
    // hub button.
    GameObject& main = Kit::MakeElement(canvas, "Main", Place::Stretch());
    GameObject& loaderObject = world.CreateObject("Loader");
    Dunmarra::DunLoadLevel& loader = loaderObject.AddComponent<Dunmarra::DunLoadLevel>();
    // A Spot takes the landscape place first and the portrait place second. The cards are 320 wide
    // and their centres 340 apart both ways (-430 and -90, or -170 and 170), which leaves a gap of
    // 20.
    Button& level1 = LevelCard(main, 0, Spot(Place::Centre({-430, 40}, {320, 250}), Place::Centre({-170, -180}, {320, 250})), loader);
    Button& endless = LevelCard(main, 1, Spot(Place::Centre({-90, 40}, {320, 250}), Place::Centre({170, -180}, {320, 250})), loader);
    for (Button* b : {&level1, &endless}) MenuAudio::ClickSound(*b, clips.start);
    first = &level1;

    // Words over the grass stand on a dark band, so they read in any light. The wording for
    // devices of no known kind (the editor, others) fits any of them.
    Kit::MakePanel(main, "PromptBand", Spot(Place::Centre({-260, -125}, {640, 52}), Place::Centre({0, -345}, {640, 52})), Palette::kHudBack,
                   false);
    Text& prompt = Kit::MakeLabel(main, "Prompt", Spot(Place::Centre({-260, -125}, {620, 40}), Place::Centre({0, -345}, {620, 40})),
                                  "CHOOSE A ROAD TO START", Type::kBody, Palette::kText);
    // The device's wording is a phrase, shown in the current language.
    prompt.gameObject().AddComponent<Dunmarra::DunTextByPlatform>([](Dunmarra::DunTextByPlatform& t) {
        t.computerText = "CLICK A ROAD TO START";
        t.mobileText = "TAP A ROAD TO START";
        t.consoleText = "PRESS 'A' ON A ROAD TO START";
    });
    // Added after DunTextByPlatform because it turns the text it finds at its start into a phrase;
    // the device's wording has to be in the label by then.
    prompt.gameObject().AddComponent<PhraseOnStart>();

    Button& shop = Kit::MakeButton(main, "ShopButton", Spot(Place::At({0.5f, 0}, {-170, 40}, {300, 80}), Place::At({0.5f, 0}, {120, 60}, {320, 90})),
                                   Kit::Phrase("CHARACTERS"), Palette::kLanesDeep);
    // The Screens object exists already, but LaneMenuScreens is added to it only near the end of
    // BuildMenu. The press finds its method by name, so that component must be in place before the
    // first click.
    shop.onClick.AddCall(screens.ref(), Name("OpenShop"));
    MenuAudio::ClickSound(shop, clips.page);

    Button& hub = Kit::MakeButton(main, "HubButton", Spot(Place::At({0, 0}, {36, 40}, {200, 80}), Place::At({0, 0}, {36, 60}, {220, 90})),
                                  Kit::Phrase("< HUB"));
    hub.onClick.AddCall(loaderObject.ref(), Name("LoadLevel"), Arg("Hub"));
    MenuAudio::ClickSound(hub, clips.click);
    return main;
}

GameObject& ShopScreen(World& world, GameObject& canvas, const MenuAudio::Clips& clips, Button*& first, GameObject& screens,
                       Text& coinsText, Dunmarra::DunShop*& shopOut) {
    // Builds the shop as a grid of buttons and fills three lists in step: items, spots and figure
    // models, all in the order of kCharacters. Index i has to mean the same character in each, as
    // the buy call passes it on and the figures are matched with their spots. The first button and
    // the shop itself go back to the caller through the reference parameters.
    GameObject& shopScreen = Kit::MakeElement(canvas, "Shop", Place::Stretch());
    Kit::MakePanel(shopScreen, "HeadingBand", Spot(Place::At({0, 1}, {24, -112}, {690, 102}), Place::At({0, 1}, {24, -153}, {440, 120})),
                   Palette::kHudBack, false);
    Kit::MakeLabel(shopScreen, "Heading", Spot(Place::At({0, 1}, {40, -130}, {600, 56}), Place::At({0, 1}, {40, -165}, {410, 56})),
                   Kit::Phrase("CHARACTERS"), Type::kHeading, Palette::kText, TextAnchor::MiddleLeft);
    Text& hint = Kit::MakeLabel(shopScreen, "Hint", Spot(Place::At({0, 1}, {40, -180}, {640, 34}), Place::At({0, 1}, {40, -215}, {410, 34})),
                                Kit::Phrase("PICK ONE TO PLAY, OR BUY IT WITH COINS"), Type::kCaption, Palette::kTextDim,
                                TextAnchor::MiddleLeft);
    hint.bestFit = true;  // the portrait band is narrow
    GameObject& shopObject = world.CreateObject("CharacterShop");
    std::vector<Dunmarra::Types::ShopItem> items;
    std::vector<ObjectRef> spots;
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterDesign& design = kCharacters[i];
        // Three cards to a row: i % 3 gives the column, and the whole-number division i / 3 the
        // row. For i = 4 that is column 1, row 1, so (-340, -115) in landscape and (0, -305) in
        // portrait.
        const Vec2 landscape(-520 + float(i % 3) * 180, 60 - float(i / 3) * 175);
        const Vec2 portrait(-220 + float(i % 3) * 220, -120 - float(i / 3) * 185);
        Button& b = Kit::MakeButton(shopScreen, std::string("Item") + design.name,
                                    Spot(Place::Centre(landscape, {160, 160}), Place::Centre(portrait, {190, 170})), "", Palette::kText);
        GameObject& o = b.gameObject();
        // The character's model stands behind this spot (CardFigures); its name and price on a
        // strip along the card's foot.
        spots.push_back(Kit::MakePanel(o, "Figure", Place::At({0.5f, 1}, {0, -6}, {-12, 96}), Palette::kClear, false).gameObject().ref());
        Kit::MakePanel(o, "Strip", Place::At({0.5f, 0}, {0, 0}, {-1, 62}), Palette::kHudBack, false);
        Kit::MakeLabel(o, "Name", Place::At({0.5f, 0}, {0, 32}, {160, 28}), Kit::Phrase(design.name), Type::kCaption + 2, Palette::kText);
        // The shop writes the price here and hides it once the character is unlocked.
        Text& price = Kit::MakeLabel(o, Dunmarra::Keys::kTextPrice, Place::At({0.5f, 0}, {14, 4}, {110, 28}), "", Type::kCaption + 2,
                                     Palette::kGold, TextAnchor::MiddleLeft);
        // A child of the price label, so the disc moves with the price and is switched off with
        // it.
        Image& coin = Kit::MakePanel(price.gameObject(), "Coin", Place::At({0, 0.5f}, {-28, 0}, {22, 22}), Palette::kGold, false);
        coin.sprite = &Kit::Icons::Disc();
        // The argument is the character's place in shopItems, so the items must be added in the
        // same order as the buttons. The shop component joins shopObject after the loop.
        b.onClick.AddCall(shopObject.ref(), Name("BuyItem"), Arg(i));
        MenuAudio::ClickSound(b, clips.buy);
        items.push_back({o.ref(), i == 0 ? 1 : 0, design.price, design.lockKey});
        if (i == 0) first = &b;
    }
    // Comes after the loop because shopItems takes the list as it stands. The two card colours are
    // faint tints, the chosen one at 0.4 and the others at 0.16, so the figure and strip stay
    // readable.
    Dunmarra::DunShop& shop = shopObject.AddComponent<Dunmarra::DunShop>([&](Dunmarra::DunShop& s) {
        s.coinsText = &coinsText;
        s.shopItems = items;
        s.unselectedColor = Palette::WithAlpha(Palette::kText, 0.16f);
        s.selectedColor = Palette::WithAlpha(Palette::kGold, 0.4f);
    });
    // The figures are world objects and not children of the shop's element, so switching that
    // element off does not hide them by itself. CardFigures is therefore given the screen as well
    // as the spots.
    GameObject& figures = world.CreateObject("CardFigures");
    std::vector<ObjectRef> models;
    // A second set of models, separate from the preview's, since each figure has its own card to
    // stand at while the preview uses the stand.
    for (const CharacterDesign& design : kCharacters) {
        GameObject& figure = world.CreateObject(std::string("Figure") + design.name, &figures);
        design.model(figure);
        models.push_back(figure.ref());
    }
    figures.AddComponent<CardFigures>([&](CardFigures& f) {
        f.spots = spots;
        f.figures = models;
        f.screen = shopScreen.ref();
    });
    shopOut = &shop;
    Button& back = Kit::MakeButton(shopScreen, "BackButton", Spot(Place::At({0, 0}, {36, 40}, {200, 80}), Place::At({0, 0}, {36, 60}, {220, 90})),
                                   Kit::Phrase("< BACK"));
    back.onClick.AddCall(screens.ref(), Name("CloseShop"));
    MenuAudio::ClickSound(back, clips.click);
    return shopScreen;
}

// Assembles the menu in an order its parts depend on: the canvas and the coins label before the
// shop that writes to it, the Screens object before the buttons that call it, and both screens
// before the components that take their first buttons or the shop pointer.
void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    // A finished game left for the menu asked for a plain video: it plays as the menu opens.
    world.CreateObject("GoAdsEnterScene").AddComponent<Ads::GoAdsEnterScene>();
    MakeStage(world);
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    GameObject& band = Kit::MakeTitleBand(canvas, Kit::Phrase("HOP ACROSS"), Palette::kLanes);
    band.AddComponent<Shell::RandomShowCharacter>([&](Shell::RandomShowCharacter& r) {
        r.characters = HubDecor::MakeMascots(band, Spot(Place::At({0, 0.5f}, {24, 0}, {100, 100}), Place::At({0, 0.5f}, {20, 0}, {90, 90})));
    });
    // The wallet hangs on the canvas and not on either screen, so the coins stay in view while the
    // player moves between the main screen and the shop.
    GameObject& wallet = Kit::MakeElement(canvas, "Wallet", Spot(Place::At({1, 1}, {-300, -120}, {200, 60}), Place::At({1, 1}, {-40, -170}, {200, 60})));
    Kit::MakePanel(wallet, "Band", Place::At({0, 0.5f}, {-12, 0}, {210, 60}), Palette::kHudBack, false);
    Image& coin = Kit::MakePanel(wallet, "Coin", Place::At({0, 0.5f}, {0, 0}, {40, 40}), Palette::kGold, false);
    coin.sprite = &Kit::Icons::Disc();
    // The shop keeps the coins shown here.
    Text& coins = Kit::MakeLabel(wallet, "Coins", Place::At({0, 0.5f}, {52, 0}, {150, 60}), "0", Type::kLarge, Palette::kGold,
                                 TextAnchor::MiddleLeft);

    GameObject& screensObject = world.CreateObject("Screens");
    // These three are filled in by MainScreen and ShopScreen below and are dereferenced or handed
    // on afterwards, so both calls must come before any use.
    Button* mainFirst = nullptr;
    Button* shopFirst = nullptr;
    Dunmarra::DunShop* shop = nullptr;
    GameObject& main = MainScreen(world, canvas, clips, mainFirst, screensObject);
    GameObject& shopScreen = ShopScreen(world, canvas, clips, shopFirst, screensObject, coins, shop);

    // The result is dereferenced at once, so the tagged music object must be in the world by now;
    // MakeMusic has to run before this line.
    GameObject& switched = *world.FindWithTag(Name(MenuAudio::kMusicTag));
    Button& sound = MakeLaneSoundButton(canvas, Spot(Place::At({1, 0}, {-36, 40}, {240, 80}), Place::At({1, 0}, {-36, 170}, {240, 80})), switched);
    MenuAudio::ClickSound(sound, clips.click);
    MakeLanguageButton(canvas, Spot(Place::At({1, 1}, {-24, -10}, {90, 90}), Place::At({1, 1}, {-24, -20}, {90, 90})));
    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();
    // Now and then a hand points at the first road's card.
    GameObject& hand = HubDecor::MakeHand(main, "StartHand", Spot(Place::Centre({-470, -130}, {64, 64}), Place::Centre({-210, -350}, {70, 70})));
    canvas.AddComponent<Shell::HandSwitch>([&](Shell::HandSwitch& h) { h.hands = {hand.ref()}; });

    GameObject& preview = world.CreateObject("CharacterPreview");
    preview.AddComponent<CharacterPreview>([&](CharacterPreview& p) {
        // Built while the component is being set up, so the models exist before the preview first
        // needs them.
        p.models = MakePreviewModels(world);
        p.shop = shop;
    });
    // An absent parameter opens the main screen and "shop" opens the shop. Any other word is
    // reported through Refuse and leaves openShopAtStart false.
    const std::string open = scene.params.Word("open");
    if (!open.empty() && open != "shop") scene.params.Refuse("open", "takes shop");
    // Completes the Screens object that the shop and back buttons already point to. It gets both
    // screens and the first button of each, so the selection can follow the screen that is
    // showing.
    screensObject.AddComponent<LaneMenuScreens>([&](LaneMenuScreens& s) {
        s.mainScreen = main.ref();
        s.shopScreen = shopScreen.ref();
        s.mainFirst = mainFirst->gameObject().ref();
        s.shopFirst = shopFirst->gameObject().ref();
        s.openShopAtStart = open == "shop";
    });
    // The first level's card is the starting selection here and in the event system, also when the
    // menu opens straight into the shop; shopFirst reaches LaneMenuScreens only.
    canvas.AddComponent<Dunmarra::DunSelectButton>([&](Dunmarra::DunSelectButton& s) { s.selectedButton = mainFirst->gameObject().ref(); });
    Kit::MakeEventSystem(world, &mainFirst->gameObject());
}

// Constructed during static initialisation, which ties the menu's scene name to BuildMenu without
// any call from elsewhere.
const SceneRegistration registration(kLaneMenu, &BuildMenu);

}  // namespace
}  // namespace Scenes
