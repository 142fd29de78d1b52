// "VexMenu": the shooter's menu. The stage selector pages through the three stages (title, best
// score, stars), tells how many stars a locked stage still needs, and starts the chosen
// one after a fade. The shop button opens the upgrade shop over the menu; the hub button goes
// back to the app's home. The menu theme plays on from the hub. `--param open=shop` opens
// straight into the shop.
#include "ads/ready_ads_trigger.h"
#include "common/load_level.h"
#include "common/select_button.h"
#include "platform/animation/animation.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/localization/localization.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/hub/hub_decor.h"
#include "scenes/kit/kit.h"
#include "scenes/shooter/arena_camera.h"
#include "scenes/shooter/shooter_models.h"
#include "scenes/shooter/shop_door.h"
#include "scenes/shooter/shop_screen.h"
#include "scenes/shooter/stage_card_view.h"
#include "scenes/shooter/stage_menu_keys.h"
#include "scenes/shooter/stage_names.h"
#include "shell/hand_switch.h"
#include "shell/random_show_character.h"
#include "shell/restore_time_scale.h"
#include "shell/screen_shot.h"
#include "shooter/menu/vex_stage_selector.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

// A button's press: it swells and settles.
AnimationClip& Pulse() {
    return Resources::Make<AnimationClip>("menus/Pulse", [](AnimationClip& c) {
        c.ScaleKeys().Key(0, Vec3(1)).Key(0.08f, Vec3(1.12f, 1.12f, 1)).Key(0.25f, Vec3(1)).Smooth();
    });
}

Button& PulsingButton(GameObject& parent, const char* name, const Spot& spot, const char* label, Color fill, int size) {
    Button& b = Kit::MakeButton(parent, name, spot, Kit::Phrase(label), fill, size);
    b.gameObject().AddComponent<Animation>([](Animation& a) {
        a.clip = &Pulse();
        a.playAutomatically = false;
    });
    return b;
}

// The stand the shop's model turns on, in front of the camera.
void MakeStage3D(World& world) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    constexpr float kFieldOfView = 40;
    const Vec3 focus(0, 0.75f, 0), offset(0, 0.95f, -6.2f);
    camera.AddComponent<Camera>([](Camera& c) {
        c.backgroundColor = Palette::kSky;
        c.fieldOfView = kFieldOfView;
    });
    // The shop's screen keeps its 16:9 layout whole in narrow windows; the camera backs off to
    // show the same width, so the model stays beside the stats instead of under them.
    camera.AddComponent<ArenaCamera>([&](ArenaCamera& a) {
        a.focus = focus;
        a.offset = offset;
        a.fitHalfWidth = glm::length(offset) * std::tan(glm::radians(kFieldOfView) * 0.5f) * 16 / 9;
        // Portrait: the model in the middle of the upper half, above the stats.
        a.portraitShift = Vec3(kShopModelPosition.x, -1.5f, 0);
        a.portraitFitHalfWidth = 3.0f;
    });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetPosition(Vec3(-4, 8, -6));
    sun.AddComponent<Light>([](Light& l) { l.ambient = Palette::kMenuAmbient; });
    sun.LookAt(Vec3(0, 0, 0));
    GameObject& stand = world.CreateObject("Stand");
    stand.SetPosition(kShopModelPosition - Vec3(0, 0.2f, 0));
    ShooterModels::Part(stand, "Plinth", PrimitiveMesh::Cylinder, ShooterModels::Paint("menus/Plinth", Palette::kPlinth),
                        Vec3(0), Vec3(2.6f, 0.2f, 2.6f));
    ShooterModels::Part(stand, "Rim", PrimitiveMesh::Cylinder, ShooterModels::Paint("menus/Rim", Palette::kAccent, false),
                        Vec3(0, -0.05f, 0), Vec3(2.75f, 0.12f, 2.75f));
}

struct StageCard {
    Button* prev;
    Button* next;
    Button* start;
    StageCardView* view;
};

// The card in the middle: its rows are placed from the card's top, a little roomier on a
// portrait screen, where the card is taller; the paging arrows flank it and START sits below.
StageCard MakeStageCard(GameObject& canvas) {
    StageCard card{};
    GameObject& panel = Kit::MakeCard(canvas, "StageCard", Spot(Place::Centre({0, 35}, {640, 340}), Place::Centre({0, 150}, {540, 500})))
                            .gameObject();
    auto row = [](float fromTop, float portraitFromTop, float height) {
        return Spot(Place::At({0.5f, 1}, {0, -fromTop}, {-1, height}), Place::At({0.5f, 1}, {0, -portraitFromTop}, {-1, height}));
    };
    Text& caption = Kit::MakeLabel(panel, "Caption", row(28, 40, 30), "", Type::kCaption, Palette::kTextDim);
    Text& title = Kit::MakeLabel(panel, "StageTitle", row(66, 90, 70), "", Type::kHeading, Palette::kText);

    // Open: the stage's best. Locked: a lock and the stars still missing, under the name.
    GameObject& bestLine = Kit::MakeElement(panel, "BestLine", row(150, 200, 56));
    Kit::MakeLabel(bestLine, "Caption", Place::Centre({-110, 0}, {220, 56}), Kit::Phrase("BEST"), Type::kBody, Palette::kGold,
                   TextAnchor::MiddleRight);
    Text& best = Kit::MakeLabel(bestLine, "Best", Place::Centre({115, 0}, {210, 56}), "0", Type::kHeading, Palette::kGold,
                                TextAnchor::MiddleLeft);
    GameObject& lockedLine = Kit::MakeElement(panel, "LockedLine", row(150, 200, 56));
    Image& lock = Kit::MakePanel(lockedLine, "Lock", Place::Centre({-100, 0}, {44, 44}), Palette::kText, false);
    lock.sprite = &Kit::Icons::Lock();
    // Left-aligned from just right of the lock, so the pair reads as one line.
    Text& need = Kit::MakeLabel(lockedLine, "Need", Place::At({0.5f, 0.5f}, {95, 0}, {320, 56}), "", Type::kButton, Palette::kText,
                                TextAnchor::MiddleLeft);
    lockedLine.SetActive(false);

    const std::vector<Image*> stars =
        Kit::MakeStars(panel, "Stars", Spot(Place::At({0.5f, 1}, {0, -240}, {300, 60}), Place::At({0.5f, 1}, {0, -320}, {320, 76})),
                       kMaxStars, 56, 16);
    Kit::MakeLabel(panel, "StarsCaption", row(300, 410, 28), Kit::Phrase("STARS"), Type::kCaption, Palette::kTextDim);

    card.prev = &PulsingButton(canvas, "PrevStage", Spot(Place::Centre({-400, 35}, {100, 150}), Place::Centre({-315, 150}, {76, 150})),
                               "<", Palette::kButton, Type::kTitle);
    card.next = &PulsingButton(canvas, "NextStage", Spot(Place::Centre({400, 35}, {100, 150}), Place::Centre({315, 150}, {76, 150})),
                               ">", Palette::kButton, Type::kTitle);
    card.start = &PulsingButton(canvas, "StartButton", Spot(Place::Centre({0, -200}, {380, 90}), Place::Centre({0, -200}, {460, 110})),
                                "START", Palette::kAccent, Type::kHeading);
    card.view = &canvas.AddComponent<StageCardView>([&](StageCardView& v) {
        v.caption = &caption;
        v.title = &title;
        v.lockedLine = lockedLine.ref();
        v.needText = &need;
        v.bestLine = bestLine.ref();
        v.bestText = &best;
        for (Image* star : stars) v.stars.emplace_back(star);
        v.startLabel = card.start->gameObject().Find("Label")->GetComponent<Text>();
    });
    return card;
}

void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    // A finished game left for the menu asked for a plain video: it plays as the menu opens.
    world.CreateObject("GoAdsEnterScene").AddComponent<Ads::GoAdsEnterScene>();
    MakeStage3D(world);
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);

    // The shop lives on from the first visit; later visits open the kept one.
    if (!ShopDoor::KeptShop()) MakeShopScreen(world);

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    Kit::MakeBackdrop(canvas);
    GameObject& band = Kit::MakeTitleBand(canvas, Kit::Phrase("VEXMOOR ARENA"), Palette::kAccent);
    band.AddComponent<Shell::RandomShowCharacter>([&](Shell::RandomShowCharacter& r) {
        // Portrait: under the band, where the title leaves no room beside it.
        r.characters = HubDecor::MakeMascots(band, Spot(Place::At({0, 0.5f}, {24, 0}, {90, 90}), Place::At({0, 0}, {24, -88}, {80, 80})));
    });

    const StageCard card = MakeStageCard(canvas);
    for (Button* b : {card.prev, card.next}) MenuAudio::ClickSound(*b, clips.page);
    GameObject& selectorObject = world.CreateObject("StageSelector");
    selectorObject.AddComponent<Vexmoor::VexStageSelector>([&](Vexmoor::VexStageSelector& s) {
        s.buttonNextStage = card.next;
        s.buttonPrevStage = card.prev;
        s.buttonStartGame = card.start;
        s.scoreForStar = kScoreForStar;
        s.maximumStars = kMaxStars;
        s.transition = fade.ref();
        for (int i = 0; i < kStageCount; ++i) {
            Vexmoor::Types::Stage stage;
            stage.stageName = kStageNames[i].phrase;
            stage.sceneName = kStageNames[i].scene;
            stage.starsToUnlock = kStarsToUnlock[i];
            s.stages.push_back(stage);
        }
    });
    MenuAudio::ClickSound(*card.start, clips.start);
    card.view->selector = selectorObject.GetComponent<Vexmoor::VexStageSelector>();

    const std::string open = scene.params.Word("open");
    if (!open.empty() && open != "shop") scene.params.Refuse("open", "takes shop");
    GameObject& door = world.CreateObject("ShopDoor");
    door.AddComponent<ShopDoor>([&](ShopDoor& d) {
        d.menuCanvas = canvas.ref();
        d.openAtStart = open == "shop";
    });
    Button& shop = Kit::MakeButton(canvas, "ShopButton", Spot(Place::At({0.5f, 0}, {0, 28}, {300, 76}), Place::At({0.5f, 0}, {0, 160}, {460, 90})),
                                   Kit::Phrase("UPGRADE SHOP"));
    shop.onClick.AddCall(door.ref(), Name("Open"));
    MenuAudio::ClickSound(shop, clips.click);

    Button& hub = Kit::MakeButton(canvas, "HubButton", Spot(Place::At({0, 0}, {36, 28}, {220, 76}), Place::At({0, 0}, {40, 40}, {300, 90})),
                                  Kit::Phrase("< HUB"));
    hub.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Hub";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    hub.onClick.AddCall(hub.gameObject().ref(), Name("LoadLevel"));

    Button& sound = MenuAudio::MakeSoundButton(canvas, Spot(Place::At({1, 0}, {-36, 28}, {220, 76}), Place::At({1, 0}, {-40, 40}, {300, 90})),
                                               {MenuAudio::kMusicTag});
    MenuAudio::ClickSound(sound, clips.click);
    MakeLanguageButton(canvas, Spot(Place::At({1, 1}, {-24, -10}, {90, 90}), Place::At({1, 1}, {-24, -158}, {80, 80})));
    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();
    GameObject& hand = HubDecor::MakeHand(canvas, "StartHand", Place::Centre({215, -230}, {64, 64}));
    // Now and then a hand pulses beside START.
    canvas.AddComponent<Shell::HandSwitch>([&](Shell::HandSwitch& h) { h.hands = {hand.ref()}; });

    canvas.AddComponent<Vexmoor::VexSelectButton>([&](Vexmoor::VexSelectButton& s) { s.selectedButton = card.start->gameObject().ref(); });
    canvas.AddComponent<StageMenuKeys>([&](StageMenuKeys& k) {
        k.startButton = card.start;
        k.prevButton = card.prev;
        k.nextButton = card.next;
        k.backButton = &hub;
    });
    Kit::MakeEventSystem(world, &card.start->gameObject());
}

const SceneRegistration registration("VexMenu", &BuildMenu);

}  // namespace
}  // namespace Scenes
