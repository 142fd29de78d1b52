// "PelMenu": the coin-chase game's menu. Pip greets the player and then dances on the lawn; the
// title (a mascot now and then), the best score, the start button worded for the device with a
// hint hand, the sound and language switches and the way back to the hub. The music plays on
// through the music manager; the menus' sound object is kept by its music keeper; the start and
// hub buttons fade out before the scene changes.
#include <cmath>
#include <string>

#include "ads/ready_ads_trigger.h"
#include "coinchase/coinchase_keys.h"
#include "coinchase/pel_idle_animation.h"
#include "common/global_music.h"
#include "common/load_level.h"
#include "common/select_button.h"
#include "common/text_by_platform.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/render/light.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/coinchase/garden_clips.h"
#include "scenes/coinchase/garden_models.h"
#include "scenes/coinchase/garden_sounds.h"
#include "scenes/coinchase/garden_widgets.h"
#include "scenes/coinchase/pel_sound_button.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/hub/hub_decor.h"
#include "scenes/kit/kit.h"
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

const Color kSky{0.55f, 0.8f, 0.95f, 1};

// The camera and the sun are each placed before LookAt, which works out the rotation from the
// current position. The camera ends up looking down by about 11 degrees: 1.3 units of drop over
// 6.8 of distance.
void MakeStage(World& world) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name(Pelbrook::Keys::kMainCameraTag));
    camera.SetPosition(Vec3(0, 2.2f, -6.8f));
    camera.LookAt(Vec3(0, 0.9f, 0));
    camera.AddComponent<Camera>([](Camera& c) {
        c.backgroundColor = kSky;
        c.fieldOfView = 40;
    });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetPosition(Vec3(-4, 8, -6));
    sun.AddComponent<Light>([](Light& l) { l.ambient = Color{0.5f, 0.56f, 0.6f, 1}; });
    sun.LookAt(Vec3(0, 0, 0));
    using ShooterModels::Paint;
    using ShooterModels::Part;
    GameObject& lawn = world.CreateObject("Lawn");
    Part(lawn, "Grass", PrimitiveMesh::Plane, Paint("coinchase/garden/Grass", Color{0.36f, 0.62f, 0.3f, 1}), Vec3(0),
         Vec3(4, 1, 4));
    // Centred slightly above the grass, so that the two surfaces do not lie in the same plane and
    // flicker.
    Part(lawn, "Patch", PrimitiveMesh::Cylinder, Paint("coinchase/garden/LawnLight", Color{0.52f, 0.78f, 0.38f, 1}),
         Vec3(0, 0.01f, 0), Vec3(3.2f, 0.01f, 3.2f));
    const Color flowers[] = {{1, 0.4f, 0.5f, 1}, {1, 0.85f, 0.3f, 1}, {0.7f, 0.5f, 1, 1}, {1, 1, 1, 1}};
    // Eight flowers stand on an arc behind Pip, from -70 to 70 degrees in steps of 20. The first
    // is at about x -3.2, z 2.4, and the middle two are at x -0.6 and 0.6, z 4.1. With four
    // colours, i % 4 uses each one twice.
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(-70.0f + float(i) * 20);
        Part(lawn, "Flower", PrimitiveMesh::Sphere, Paint("coinchase/garden/Flower", flowers[i % 4], false),
             Vec3(std::sin(a) * 3.4f, 0.2f, std::cos(a) * 2.6f + 1.5f), Vec3(0.3f));
    }
}

// Pip on the lawn: a hop to greet, then idle, then a dance or a flap now and then, looping on.
void MakePip(World& world) {
    GameObject& pip = world.CreateObject("Pip");
    // The camera stands on the negative z side, so Pip is turned half round to face it. Turn and
    // scale are set on the root because the clips animate the "Model" child and leave the root
    // alone.
    pip.SetEulerAngles(Vec3(0, 180, 0));
    pip.SetLocalScale(Vec3(1.6f));
    GardenModels::Character(pip);
    namespace Clips = GardenClips;
    // PelIdleAnimation below decides what plays and when, so automatic play is off. The clips it
    // names are the same four that are listed here.
    pip.AddComponent<Animation>([](Animation& a) {
        a.playAutomatically = false;
        a.clips = {&Clips::PipHello(), &Clips::PipIdle(), &Clips::PipDance(), &Clips::PipFlap()};
    });
    pip.AddComponent<Pelbrook::PelIdleAnimation>([](Pelbrook::PelIdleAnimation& l) {
        l.firstAnimation = &Clips::PipHello();
        l.idleAnimation = &Clips::PipIdle();
        l.randomAnimations = {&Clips::PipDance(), &Clips::PipFlap()};
        // The range, in seconds, from which the wait before the next dance or flap is drawn.
        l.randomAnimationDelay = Vec2(2, 5);
    });
    // These coins are decoration: they get the model and the idle clip, but no trigger or PelItem,
    // so nothing can pick them up. No component starts their clip, so automatic play is not
    // switched off as it is for Pip.
    for (float x : {-2.2f, 2.2f}) {
        GameObject& coin = world.CreateObject("Coin");
        coin.SetPosition(Vec3(x, 0.2f, 0.6f));
        GardenModels::Coin(coin);
        coin.AddComponent<Animation>([](Animation& a) { a.clip = &Clips::ItemIdle(); });
    }
}

// The menus' sound object, which plays the buttons' clicks (the music manager plays the music):
// kept from the hub, a second one removes itself.
void MakeMenuSound(World& world) {
    // The object's tag and the keeper's musicTag must be the same, since the keeper finds an
    // earlier copy by it. The leaving buttons and the sound button look for this object under that
    // tag too.
    GameObject& music = world.CreateObject("MenuSound");
    music.SetTag(Name(MenuAudio::kMusicTag));
    music.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    music.AddComponent<Pelbrook::PelGlobalMusic>([](Pelbrook::PelGlobalMusic& k) {
        k.musicTag = MenuAudio::kMusicTag;
        k.dontDestroyOnLoad = true;
    });
}

// Makes a button leave for `scene`: the click calls "LoadLevel" by name on the button's own
// object, where the loader has just been added. The sound goes through the object tagged as the
// menu's sound, which outlives the scene change, so the click need not be cut short.
Pelbrook::PelLoadLevel& Leave(Button& button, const char* scene, GameObject& fade, AudioClip* sound) {
    Pelbrook::PelLoadLevel& load = button.gameObject().AddComponent<Pelbrook::PelLoadLevel>([&](Pelbrook::PelLoadLevel& l) {
        // A tenth of a second longer than the fade, so the screen is fully covered before the
        // scene is replaced.
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = scene;
        l.transitionEffect = fade.ref();
        l.soundLoad = sound;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    button.onClick.AddCall(button.gameObject().ref(), Name("LoadLevel"));
    return load;
}

// Builds the stage and Pip first, then the canvas over them. The sound object, the clips and the
// fade template are made before the buttons, because Leave and ClickSound are handed them.
void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    world.CreateObject("GoAdsEnterScene").AddComponent<Ads::GoAdsEnterScene>();
    MakeStage(world);
    MakePip(world);
    MakeMenuSound(world);
    const GardenSounds sounds = MakeGardenSounds();
    const MenuAudio::Clips menu = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    GameObject& band =
        Kit::MakeTitleBand(canvas, Kit::Phrase("GARDEN DASH"), Palette::kGold, Kit::Phrase("CHASE THE COINS. DODGE THE CRITTERS."));
    band.AddComponent<Shell::RandomShowCharacter>([&](Shell::RandomShowCharacter& r) {
        r.characters = HubDecor::MakeMascots(band, Spot(Place::At({0, 0.5f}, {24, 0}, {100, 100}), Place::At({0, 0}, {24, -110}, {96, 96})));
    });
    // The key starts with the game scene's name, not the menu's, as the score belongs to that
    // scene. It reads 0 before a first score is stored, and a stored value that is not finite is
    // also shown as 0.
    const float best = Settings::GetFloat(std::string(Pelbrook::Keys::kGameScene) + Pelbrook::Keys::kHighScoreSuffix, 0);
    Kit::MakeScoreBlock(canvas, "BestPanel", Spot(Place::At({0, 1}, {30, -170}, {260, 92}), Place::At({0.5f, 1}, {0, -190}, {260, 92})),
                        Kit::Phrase("BEST"), "Best", FormatFloat(std::isfinite(best) ? best : 0));

    // The label starts with the computer wording; the component added below then picks the text
    // for the device.
    Button& play = Kit::MakeButton(canvas, "PlayButton",
                                   Spot(Place::At({0.5f, 0}, {0, 120}, {520, 100}), Place::At({0.5f, 0}, {0, 220}, {600, 120})),
                                   Kit::Phrase("CLICK TO START"), Palette::kAccent, Type::kHeading - 6);
    // The prompt's words are phrases, so it follows the language as well as the device.
    play.gameObject().Find("Label")->AddComponent<Pelbrook::Types::PelTextByPlatform>([](Pelbrook::Types::PelTextByPlatform& t) {
        t.computerText = "CLICK TO START";
        t.mobileText = "TAP TO START";
        t.consoleText = "PRESS 'A' TO START";
    });
    // Starting the game has its own sound from the menu set, while the hub button uses the
    // garden's ordinary click.
    Leave(play, Pelbrook::Keys::kGameScene, fade, menu.start);

    Button& hub = Kit::MakeButton(canvas, "HubButton", Spot(Place::At({0, 0}, {36, 28}, {220, 76}), Place::At({0, 0}, {36, 60}, {260, 84})),
                                  Kit::Phrase("< HUB"));
    Leave(hub, "Hub", fade, sounds.click);
    Button& sound = MakePelSoundButton(canvas, Spot(Place::At({1, 0}, {-36, 28}, {240, 76}), Place::At({1, 0}, {-36, 60}, {280, 84})),
                                       {MenuAudio::kMusicTag});
    // The click is looked for on the button's own object, not on the menu's sound object.
    // ClickSound finds the AudioSource at the moment of the click and stays silent if there is
    // none.
    ClickSound(sound, sound.gameObject(), sounds.click);
    MakeLanguageButton(canvas, Spot(Place::At({1, 1}, {-24, -30}, {90, 90}), Place::At({1, 1}, {-24, -200}, {96, 96})));
    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();
    // Now and then a hand points at the start button.
    GameObject& hand = HubDecor::MakeHand(canvas, "StartHand",
                                          Spot(Place::Centre({230, -250}, {64, 64}), Place::Centre({270, -410}, {70, 70})));
    canvas.AddComponent<Shell::HandSwitch>([&](Shell::HandSwitch& h) { h.hands = {hand.ref()}; });

    // The start button is both the one this component selects and the event system's first, so
    // keys or a pad can start the game without moving the selection.
    canvas.AddComponent<Pelbrook::PelSelectButton>([&](Pelbrook::PelSelectButton& s) { s.selectedButton = play.gameObject().ref(); });
    // Cancel presses the hub button itself, so it leaves with the same sound, fade and delay as a
    // click.
    canvas.AddComponent<PressOnCancel>([&](PressOnCancel& p) { p.button = &hub; });
    Kit::MakeEventSystem(world, &play.gameObject());
}

// Constructed during static initialisation, before any scene is built; it is the only thing here
// that refers to BuildMenu, so without it the menu could not be found by name.
const SceneRegistration registration(Pelbrook::Keys::kMenuScene, &BuildMenu);

}  // namespace
}  // namespace Scenes
