/*
 * Assembles one playable lane scene by creating its objects in dependency order and then wiring
 * them into a single DunGameController. The view, templates, start strip, movement limits,
 * characters, marker and death line come first, because the controller's setup takes references to
 * them. The controller's bare object is made before the screens, whose buttons send messages to
 * it, while its DunGameController component is added after them, because it needs their canvases,
 * texts and icons. Tuning comes from the LanePlan. Characters and the ghost marker share the same
 * clips and hop setup, and differ in what they add to it or clear afterwards.
 */
#include "scenes/lanes/lane_level_builder.h"

#include <string>

#include "common/toggle_sound.h"
#include "lanes/controller/dun_game_controller.h"
#include "lanes/dun_player.h"
#include "lanes/lane_keys.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene_params.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/light.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/lanes/characters.h"
#include "scenes/lanes/lane_camera.h"
#include "scenes/lanes/lane_clips.h"
#include "scenes/lanes/lane_collider_window.h"
#include "scenes/lanes/lane_effects.h"
#include "scenes/lanes/lane_hud.h"
#include "scenes/lanes/lane_models.h"
#include "scenes/lanes/lane_names.h"
#include "scenes/lanes/lane_sounds.h"
#include "scenes/lanes/lane_templates.h"
#include "scenes/lanes/lane_widgets.h"
#include "shell/restore_time_scale.h"

namespace Scenes {

using namespace Platform;
using namespace Dunmarra;
namespace Clips = LaneClips;
namespace Effects = LaneEffects;

namespace {

// Used twice: for the movement limits and for the controller's drop offset. Changing it moves both
// together, which keeps pick-ups within the part of the strip a character can reach.
constexpr int kStripHalfWidth = 4;
constexpr int kStartLanesBehind = 7;  // safe grass from here ...
constexpr int kStartLanesAhead = 2;   // ... to here; the drawn lanes follow
// One lane inside the back edge of the start strip, which begins at x = -7, and six units behind x
// = 0.
constexpr float kDeathLineStart = -6;

// A missing parameter reads as 0, so characters are mortal by default. Anything other than exactly
// 0 or 1, such as 2 or 0.5, goes to Refuse.
bool Invulnerable(const SceneParams& params) {
    const double value = params.Number("invulnerable", 0);
    if (value != 0 && value != 1) params.Refuse("invulnerable", "takes 0 or 1");
    return value == 1;
}

// Returns the holder, not the camera. The controller gets the holder as its cameraObject, while
// LaneCamera sits on the child, so the two work on separate transforms.
GameObject& MakeView(World& world, const LanePlan& plan) {
    GameObject& sun = world.CreateObject("Sun");
    sun.SetEulerAngles(Vec3(55, 35, 0));
    sun.AddComponent<Light>([](Light& l) {
        l.color = Color{1, 0.97f, 0.9f, 1};
        l.ambient = Color{0.55f, 0.58f, 0.65f, 1};
    });
    GameObject& holder = world.CreateObject("CameraHolder");
    GameObject& camera = world.CreateObject("Main Camera", &holder);
    camera.SetTag(Name(Keys::kMainCamera));
    camera.AddComponent<Camera>([&](Camera& c) {
        c.fieldOfView = 38;
        c.backgroundColor = plan.look.sky;
    });
    camera.AddComponent<LaneCamera>();
    return holder;
}

void MakeStart(World& world, const LaneTemplates& t) {
    // Both ends are included: x = -7 to 2 gives ten grass lanes, one unit apart.
    for (int x = -kStartLanesBehind; x <= kStartLanesAhead; ++x)
        world.Instantiate(*t.startGrass, Vec3(float(x), 0, 0), Quat(1, 0, 0, 0));
}

// Automatic play is off, so no clip runs merely because the object appears. Clips named in SetHops
// must also be in this list.
void AnimateHopper(GameObject& root) {
    root.AddComponent<Animation>([](Animation& a) {
        a.playAutomatically = false;
        a.clips = {&Clips::Hop(), &Clips::CoinGain(), &Clips::Spawn(), &Clips::Dance()};
    });
}

void SetHops(DunPlayer& p, const LaneSounds& sounds) {
    p.animationMove = &Clips::Hop();
    p.animationCoin = &Clips::CoinGain();
    p.animationSpawn = &Clips::Spawn();
    p.animationVictory = &Clips::Dance();
    p.soundMove = sounds.hops;
}

// The limits object must exist before this call, since the player component stores a reference to
// it. One limits object serves every character.
GameObject& MakeCharacter(World& world, const CharacterDesign& design, GameObject& limits, const LaneSounds& sounds,
                          bool invulnerable) {
    GameObject& root = world.CreateObject(design.name);
    root.SetTag(Name(Keys::kPlayer));
    design.model(root);
    // The centre height equals the radius, so the sphere rests exactly on the root's origin,
    // spanning y = 0 to 0.24. It is much narrower than the models, and as a trigger it detects
    // overlaps without pushing anything.
    root.AddComponent<SphereCollider>([](SphereCollider& c) {
        c.isTrigger = true;
        c.radius = 0.12f;
        c.center = Vec3(0, 0.12f, 0);
    });
    AnimateHopper(root);
    // The list carries no labels: run over is first, splash second, caught third. Keep that order
    // when adding an effect, and append new ones at the end.
    const std::vector<ObjectRef> deaths = {Effects::RunOver(world, design.color, sounds.squash).ref(),
                                           Effects::Splash(world, sounds.splash).ref(),
                                           Effects::Caught(world, sounds.caught).ref()};
    root.AddComponent<DunPlayer>([&](DunPlayer& p) {
        p.health = design.health;
        p.moveLimits = limits.ref();
        SetHops(p, sounds);
        p.deathEffect = deaths;
        p.isInvulnerable = invulnerable;
    });
    root.AddComponent<HopDust>([&](HopDust& d) { d.dust = &Effects::Dust(root, Color{0.85f, 0.8f, 0.7f, 0.8f}); });
    return root;
}

GameObject& MakeMarker(World& world, const LaneSounds& sounds) {
    GameObject& marker = world.CreateObject("RespawnMarker");
    LaneModels::Ghost(marker);
    AnimateHopper(marker);
    // A ghost: it hops where the character will come back, and scores, collects and dies never.
    marker.AddComponent<DunPlayer>([&](DunPlayer& p) {
        // With the score per move at zero, the marker can hop like a character without adding
        // points.
        p.moveScore = 0;
        SetHops(p, sounds);
        // Must follow SetHops, which has just filled in the hop sounds; clearing them earlier
        // would have no effect.
        p.soundMove = {};
    });
    // The marker starts hidden; the controller holds it as respawnObject.
    marker.SetActive(false);
    return marker;
}

// Start and end use the same function name with different arguments, so the end call undoes the
// start call: "SetScoreMultiplier" gets 2 on pick-up and 1 when the time is up. The off value must
// therefore be the normal value of what is being changed.
Types::Powerup MakePowerup(const char* start, float on, float off, float seconds, GameObject& icon) {
    Types::Powerup p;
    p.startFunctionA = start;
    p.startParamaterA = on;
    p.startFunctionB = "";
    p.endFunctionA = start;
    p.endParamaterA = off;
    p.endFunctionB = "";
    p.duration = seconds;
    p.icon = icon.ref();
    return p;
}

}  // namespace

void BuildLaneLevel(SceneContext& scene, const LanePlan& plan) {
    World& world = scene.world;
    // Read before anything is created, so a bad parameter is reported ahead of the building work.
    const bool invulnerable = Invulnerable(scene.params);
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    LaneSessionStats::Ensure(world);
    GameObject& holder = MakeView(world, plan);

    const LaneSounds sounds = LaneSoundSet();
    const LaneTemplates t = MakeLaneTemplates(world, plan, sounds);
    MakeStart(world, t);
    GameObject& limits = MakeMoveLimits(world, kStripHalfWidth, sounds);
    std::vector<ObjectRef> characters;
    for (const CharacterDesign& design : kCharacters)
        characters.push_back(MakeCharacter(world, design, limits, sounds, invulnerable).ref());
    GameObject& marker = MakeMarker(world, sounds);
    GameObject& deathLine = MakeDeathLine(world, kDeathLineStart);

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name(Keys::kGameController));
    // Added before the sound switch below, which works on this source.
    controllerObject.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    // Applies the stored volume to the game's one source at once; the pause screen's switch flips it.
    controllerObject.AddComponent<DunToggleSound>([&](DunToggleSound& s) { s.soundObject = controllerObject.ref(); });
    // The key starts with the plan's scene name, so levels with different scene names keep
    // separate best scores. A level with no stored score starts from 0.
    const int best = Settings::GetInt(std::string(plan.scene) + Keys::kHighScoreSuffix, 0);
    const LaneHud hud = MakeLaneHud(world, controllerObject, best);
    Kit::MakeEventSystem(world);

    controllerObject.AddComponent<LaneColliderWindow>();
    controllerObject.AddComponent<DunGameController>([&](DunGameController& c) {
        c.playerObjects = characters;
        c.livesText = hud.livesText;
        c.respawnObject = marker.ref();
        c.cameraObject = holder.ref();
        c.moveButtonsObject = hud.moveButtons->ref();
        c.swipeControls = Device::kind() == DeviceKind::Phone;
        c.swipeDistance = 24;
        c.swipeTimeout = 0.6f;
        // Double score lasts 10 seconds; slow motion runs the game at 0.6 speed for 6 seconds.
        // Each is tied to its own icon on the in-game display.
        c.powerups = {MakePowerup("SetScoreMultiplier", 2, 1, 10, *hud.doubleScoreIcon),
                      MakePowerup("SetGameSpeed", 0.6f, 1, 6, *hud.slowMotionIcon)};
        c.stopPowerupsOnDeath = true;
        c.lanes = t.lanes;
        // An endless plan has 0 here, so the victory template is not dereferenced and both victory
        // fields keep the controller's defaults.
        if (plan.lanesToVictory > 0) {
            c.victoryLane = t.victoryLane->ref();
            c.lanesToVictory = plan.lanesToVictory;
        }
        c.objectDrops = t.drops;
        c.dropInSequence = false;
        c.objectDropOffset = kStripHalfWidth;
        c.precreateLanes = 20;
        // The start strip ends at x = 2, so the first drawn lane goes to x = 3. Deriving it from
        // the constant avoids a gap or an overlap when the strip changes.
        c.nextLanePosition = float(kStartLanesAhead + 1);
        c.scoreText = hud.scoreText;
        c.levelUpEveryCoins = plan.levelUpEveryCoins;
        c.deathLineObject = deathLine.ref();
        // With the plan's default numbers, going from 0.35 to the cap of 0.9 takes eleven
        // increases of 0.05.
        c.deathLineSpeed = plan.deathLineSpeed;
        c.deathLineSpeedIncrease = plan.deathLineSpeedIncrease;
        c.deathLineSpeedMax = plan.deathLineSpeedMax;
        c.gameCanvas = hud.gameCanvas->ref();
        c.pauseCanvas = hud.pauseCanvas->ref();
        c.gameOverCanvas = hud.gameOverCanvas->ref();
        c.victoryCanvas = hud.victoryCanvas->ref();
        c.mainMenuLevelName = kLaneMenu;
        c.soundLevelUp = sounds.levelUp;
        c.soundGameOver = sounds.gameOver;
        c.soundVictory = sounds.victory;
        // Enter reaches the end screens through the event system, on the focused button.
        c.confirmButton = "";
    });
}

}  // namespace Scenes
