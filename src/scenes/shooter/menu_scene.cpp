// "VexMenu": the shooter's menu. The stage selector pages through the three stages (title, best
// victory score, stars), tells how many stars a locked stage still needs, and starts the chosen
// one after a fade. The shop button opens the upgrade shop over the menu; the hub button goes
// back to the app's home. The menu theme plays on from the hub. `--param open=shop` opens
// straight into the shop.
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
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/shooter/arena_camera.h"
#include "scenes/shooter/shooter_models.h"
#include "scenes/shooter/shop_door.h"
#include "scenes/shooter/shop_screen.h"
#include "scenes/shooter/stage_menu_keys.h"
#include "scenes/shooter/stage_names.h"
#include "shell/restore_time_scale.h"
#include "shooter/menu/vex_stage_selector.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kSky{0.07f, 0.09f, 0.13f, 1};
const Color kBack{0.05f, 0.07f, 0.1f, 1};
const Color kCard{0.1f, 0.14f, 0.2f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kButton{0.16f, 0.22f, 0.3f, 1};
const Color kText{0.92f, 0.95f, 1, 1};
const Color kGold{1, 0.8f, 0.25f, 1};
const Color kSlot{0.2f, 0.23f, 0.3f, 1};
const Color kDivider{0.06f, 0.07f, 0.1f, 1};

// Best victory scores earn a star per this many points, up to three a stage; the later stages
// open with the stars of the earlier ones.
constexpr int kScoreForStar = 500;
constexpr int kStarsToUnlock[kStageCount] = {0, 2, 4};

// A button's press: it swells and settles.
AnimationClip& Pulse() {
    return Resources::Make<AnimationClip>("menus/Pulse", [](AnimationClip& c) {
        c.ScaleKeys().Key(0, Vec3(1)).Key(0.08f, Vec3(1.12f, 1.12f, 1)).Key(0.25f, Vec3(1)).Smooth();
    });
}

Button& PulsingButton(GameObject& parent, const char* name, const Place& place, const char* label, Color fill, int size) {
    Button& b = Kit::MakeButton(parent, name, place, label, fill, kText, size);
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
        c.backgroundColor = kSky;
        c.fieldOfView = kFieldOfView;
    });
    // The shop's screen keeps its 16:9 layout whole in narrow windows; the camera backs off to
    // show the same width, so the model stays beside the stats instead of under them.
    camera.AddComponent<ArenaCamera>([&](ArenaCamera& a) {
        a.focus = focus;
        a.offset = offset;
        a.fitHalfWidth = glm::length(offset) * std::tan(glm::radians(kFieldOfView) * 0.5f) * 16 / 9;
    });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetPosition(Vec3(-4, 8, -6));
    sun.AddComponent<Light>([](Light& l) { l.ambient = Color{0.35f, 0.38f, 0.45f, 1}; });
    sun.LookAt(Vec3(0, 0, 0));
    GameObject& stand = world.CreateObject("Stand");
    stand.SetPosition(kShopModelPosition - Vec3(0, 0.2f, 0));
    ShooterModels::Part(stand, "Plinth", PrimitiveMesh::Cylinder, ShooterModels::Paint("menus/Plinth", Color{0.2f, 0.24f, 0.32f, 1}),
                        Vec3(0), Vec3(2.6f, 0.2f, 2.6f));
    ShooterModels::Part(stand, "Rim", PrimitiveMesh::Cylinder, ShooterModels::Paint("menus/Rim", kAccent, false),
                        Vec3(0, -0.05f, 0), Vec3(2.75f, 0.12f, 2.75f));
}

struct StageCard {
    Button* prev;
    Button* next;
    Button* start;
    Text* title;
    Text* best;
    RectTransform* stars;
};

StageCard MakeStageCard(GameObject& canvas) {
    StageCard card{};
    GameObject& panel = Kit::MakePanel(canvas, "StageCard", Place::Centre({0, 30}, {640, 330}), kCard, false).gameObject();
    Kit::MakePanel(panel, "Stripe", Place::At({0.5f, 1}, {0, 0}, {640, 10}), kAccent, false);
    Kit::MakeLabel(panel, "Caption", Place::At({0.5f, 1}, {0, -26}, {600, 30}), "STAGE", 22,
                   Color{kText.r, kText.g, kText.b, 0.6f});
    card.title = &Kit::MakeLabel(panel, "StageTitle", Place::At({0.5f, 1}, {0, -60}, {600, 70}), "", 54, kText);

    Kit::MakeLabel(panel, "BestCaption", Place::Centre({-90, -10}, {160, 40}), "BEST", 26, kGold, TextAnchor::MiddleRight);
    card.best = &Kit::MakeLabel(panel, "Best", Place::Centre({135, -10}, {240, 56}), "0", 48, kGold, TextAnchor::MiddleLeft);

    // Three star slots; the gold bar grows over them by the stage's stars.
    GameObject& frame = Kit::MakePanel(panel, "StarSlots", Place::Centre({0, -90}, {312, 42}), kSlot, false).gameObject();
    Image& bar = Kit::MakePanel(frame, "StarBar", Place::At({0, 0.5f}, {6, 0}, {300, 30}), kGold, false);
    card.stars = bar.gameObject().GetComponent<RectTransform>();
    for (int i = 1; i < 3; ++i)
        Kit::MakePanel(frame, "Divider", Place::At({0, 0.5f}, {6 + float(i) * 100 - 3, 0}, {6, 42}), kDivider, false);
    Kit::MakeLabel(panel, "StarsCaption", Place::Centre({0, -135}, {300, 28}), Localization::GetText("STARS"), 20,
                   Color{kText.r, kText.g, kText.b, 0.6f});

    card.prev = &PulsingButton(canvas, "PrevStage", Place::Centre({-400, 30}, {100, 150}), "<", kButton, 64);
    card.next = &PulsingButton(canvas, "NextStage", Place::Centre({400, 30}, {100, 150}), ">", kButton, 64);
    card.start = &PulsingButton(canvas, "StartButton", Place::Centre({0, -195}, {380, 90}), "START", kAccent, 46);
    return card;
}

void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    MakeStage3D(world);
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);

    // The shop lives on from the first visit; later visits open the kept one.
    if (!ShopDoor::KeptShop()) MakeShopScreen(world);

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kBack, false);
    Kit::MakePanel(canvas, "Band", Place::Band(1, 0, 110), Color{0.09f, 0.12f, 0.18f, 1}, false);
    Kit::MakeLabel(canvas, "Title", Place::At({0.5f, 1}, {0, -18}, {1100, 76}), "VEXMOOR ARENA", 64, kAccent);

    const StageCard card = MakeStageCard(canvas);
    for (Button* b : {card.prev, card.next}) MenuAudio::ClickSound(*b, clips.page);
    GameObject& selectorObject = world.CreateObject("StageSelector");
    selectorObject.AddComponent<Vexmoor::VexStageSelector>([&](Vexmoor::VexStageSelector& s) {
        s.highScoreText = card.best;
        s.buttonNextStage = card.next;
        s.buttonPrevStage = card.prev;
        s.buttonStartGame = card.start;
        s.starTextObject = card.title;
        s.scoreForStar = kScoreForStar;
        s.starBar = card.stars;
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

    GameObject& door = world.CreateObject("ShopDoor");
    door.AddComponent<ShopDoor>([&](ShopDoor& d) {
        d.menuCanvas = canvas.ref();
        d.openAtStart = scene.params.Word("open") == "shop";
    });
    Button& shop = Kit::MakeButton(canvas, "ShopButton", Place::At({0.5f, 0}, {0, 28}, {300, 76}), "UPGRADE SHOP", kButton,
                                   kText, 30);
    shop.onClick.AddCall(door.ref(), Name("Open"));
    MenuAudio::ClickSound(shop, clips.click);

    Button& hub = Kit::MakeButton(canvas, "HubButton", Place::At({0, 0}, {36, 28}, {220, 76}), "< HUB", kButton, kText, 30);
    hub.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Hub";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    hub.onClick.AddCall(hub.gameObject().ref(), Name("LoadLevel"));

    Button& sound = MenuAudio::MakeSoundButton(canvas, Place::At({1, 0}, {-36, 28}, {220, 76}), {MenuAudio::kMusicTag});
    MenuAudio::ClickSound(sound, clips.click);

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
