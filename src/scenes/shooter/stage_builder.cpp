/*
 * Turns a stage plan into live scene objects, wired to each other by reference and by tag. The
 * camera, arena and templates come first, because the rocks and the controller hold references to
 * templates. The display is built next, and the controller's setup callback then gathers
 * templates, screens, sounds and plan values into one component. A few parts follow that need the
 * finished controller: the joystick switch, the optional cue and the boss bar.
 */
#include "scenes/shooter/stage_builder.h"

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "common/look_at.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_params.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/common/menu_audio.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/shooter/arena_camera.h"
#include "scenes/shooter/boss_bar.h"
#include "scenes/shooter/pad_steering.h"
#include "scenes/shooter/shooter_hud.h"
#include "scenes/shooter/shooter_models.h"
#include "scenes/shooter/shooter_sounds.h"
#include "scenes/shooter/stage_cue.h"
#include "scenes/shooter/stage_names.h"
#include "scenes/shooter/stage_templates.h"
#include "shell/restore_time_scale.h"
#include "shooter/controller/vex_game_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "shell/joystick_switcher.h"
#include "platform/ui/text.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_item.h"
#include "shooter/vex_player.h"
#include "shooter/vex_rock.h"

namespace Scenes {

using namespace Platform;
using namespace Vexmoor;
namespace Models = ShooterModels;

namespace {

void MakeCameraAndLight(World& world, const StageLook& look) {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([&](Camera& c) {
        c.fieldOfView = 60;
        c.backgroundColor = look.sky;
    });
    // The posts round the arena, where enemies come in, stay in view in every window shape.
    camera.AddComponent<ArenaCamera>([](ArenaCamera& a) {
        // The focus and the radius of 12.9 together describe the circle the view has to hold;
        // moving the posts outwards in MakeArena means raising this radius too.
        a.focus = Vec3(0, 0, 0.2f);
        a.fitRadius = 12.9f;
        a.portraitOffset = Vec3(0, 21, -7);
        a.topMargin = 0.15f;  // the display's hearts, round and score along the top
    });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetPosition(Vec3(-6, 14, -4));
    sun.AddComponent<Light>([&](Light& l) {
        l.color = look.light;
        // The ambient light is a dimmed sky colour on a fixed base, so shadows take the sky's tint
        // but a black sky still leaves 0.25 (0.28 in blue). A sky channel of 0.5 gives 0.55 in red
        // and green and 0.58 in blue; a full 1 gives at most 0.88, so nothing overflows.
        l.ambient = Color{look.sky.r * 0.6f + 0.25f, look.sky.g * 0.6f + 0.25f, look.sky.b * 0.6f + 0.28f, 1};
    });
    sun.AddComponent<VexLookAt>([](VexLookAt& l) { l.lookAtTag = ""; });
}

void MakeArena(World& world, const StageLook& look) {
    GameObject& ground = world.CreateObject("Ground");
    // The parts added to the ground below are placed in its scaled space, so their x and z values
    // count six times in the world.
    ground.SetLocalScale(Vec3(6, 1, 6));
    ground.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = PrimitiveMesh::Plane;
        r.sharedMaterial = Models::Paint("shooter/arena/Ground", look.ground);
    });
    // The floor that debris lands on.
    GameObject& floor = world.CreateObject("Floor");
    // The box is 1 high and centred half a unit down, which puts its top at y = 0, level with the
    // visible ground.
    floor.SetPosition(Vec3(0, -0.5f, 0));
    floor.AddComponent<BoxCollider>([](BoxCollider& c) { c.size = Vec3(80, 1, 80); });

    Models::Part(ground, "Arena", PrimitiveMesh::Cylinder, Models::Paint("shooter/arena/Arena", look.arena),
                 {0, 0.005f, 0}, {3.7f, 0.005f, 3.7f});
    // Both discs have the same thickness, so the centre must sit 0.005 higher than the arena; at
    // equal height their top faces would coincide and flicker.
    Models::Part(ground, "Centre", PrimitiveMesh::Cylinder, Models::Paint("shooter/arena/Ring", look.ring),
                 {0, 0.01f, 0}, {0.55f, 0.005f, 0.55f});
    // Posts around the arena's rim.
    Material* post = Models::Paint("shooter/arena/Post", look.ring);
    // Sixteen steps of 22.5 degrees close the full circle. With sine on x and cosine on z, post 0
    // stands at +z and post 4, at 90 degrees, at +x. The radius of 2.05 becomes 12.3 in the world,
    // inside the camera's fitRadius of 12.9.
    for (int i = 0; i < 16; ++i) {
        const float a = glm::radians(float(i) * 22.5f);
        Models::Part(ground, "Post", PrimitiveMesh::Cylinder, post, {std::sin(a) * 2.05f, 0.05f, std::cos(a) * 2.05f},
                     {0.06f, 0.05f, 0.06f});
    }
}

// Places one object per planned rock. The model and the collider both scale with the plan's size,
// so a rock of another size needs no other change.
void MakeRocks(World& world, const StagePlan& stage, const StageTemplates& t) {
    for (const RockPlan& plan : stage.rocks) {
        GameObject& rock = world.CreateObject(plan.breakable ? "CrackedRock" : "Rock");
        rock.SetPosition(plan.position);
        Models::Rock(rock, plan.size, plan.breakable ? stage.look.crackedRock : stage.look.rock, plan.breakable);
        rock.AddComponent<SphereCollider>([&](SphereCollider& c) {
            // For size 2 the sphere has radius 1.3 and its centre 0.9 above the rock's origin, so
            // it reaches 0.4 below the origin and leaves no gap at the base.
            c.radius = 0.65f * plan.size;
            c.center = Vec3(0, 0.45f * plan.size, 0);
        });
        rock.AddComponent<VexRock>([&](VexRock& r) {
            r.destroyable = plan.breakable;
            // Only breakable rocks take their health from the plan; solid ones get a fixed 1000
            // and are marked by destroyable being false.
            r.health = plan.breakable ? float(stage.breakableRockHealth) : 1000;
            r.score = stage.breakableRockScore;
            r.destroyEffect = t.rockDebris->ref();
            r.yBias = 0.2f;
        });
    }
}

// Copies the planned rounds in order into the controller's own type. Every boss round refers to
// the same boss template, so a change to that template affects all of them.
std::vector<Types::Round> MakeRounds(const StagePlan& stage, GameObject& boss) {
    std::vector<Types::Round> rounds;
    for (const RoundPlan& plan : stage.rounds) {
        Types::Round r;
        r.roundName = plan.name;
        r.enemyCount = plan.enemies;
        r.enemySpeed = plan.speed;
        r.spawnDelay = plan.delay;
        r.bossDelay = plan.bossDelay;
        // A round without a boss keeps the reference's default value, even though its bossDelay is
        // copied regardless.
        if (plan.boss) r.enemyBoss = boss.ref();
        rounds.push_back(r);
    }
    return rounds;
}

// `--param show=pause|gameover|victory`: the stage shows that screen after a few seconds.
void MakeCue(SceneContext& scene, GameObject& controller) {
    // An absent parameter reads as an empty word, and the stage then runs without a cue.
    const std::string show = scene.params.Word("show");
    if (show.empty()) return;
    struct Cue {
        const char* word;
        const char* message;
        bool flag;
        float argument;
    };
    // Pause takes a bool, so its flag is true and its argument of 1 means true; the two end
    // screens carry a plain 0.
    constexpr Cue kCues[] = {{"pause", "Pause", true, 1}, {"gameover", "GameOver", false, 0}, {"victory", "Victory", false, 0}};
    for (const Cue& cue : kCues)
        if (show == cue.word) {
            controller.AddComponent<StageCue>([&](StageCue& c) {
                c.controller = controller.ref();
                c.message = Name(cue.message);
                c.flag = cue.flag;
                c.argument = cue.argument;
            });
            // Returning on the first match leaves one cue at most and keeps a valid word from
            // reaching the refusal below.
            return;
        }
    scene.params.Refuse("show", "needs pause, gameover or victory");
}

}  // namespace

// Builds the whole stage in dependency order; the plan is only read, and each step below relies on
// objects made by the earlier ones.
void BuildShooterStage(SceneContext& scene, const StagePlan& stage) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    MakeCameraAndLight(world, stage.look);
    MakeArena(world, stage.look);

    const ShooterSounds sounds = Sounds();
    // Enemies and items play their sounds here; the controller, unit and shots on the controller.
    GameObject& speaker = world.CreateObject("Speaker");
    speaker.SetTag(Name("Sound"));
    speaker.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });

    // Must come before the rocks, which take their debris effect from these templates.
    const StageTemplates t = MakeStageTemplates(world, stage, sounds);
    MakeRocks(world, stage, t);

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name("GameController"));
    controllerObject.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    std::string bossName = stage.boss.name;
    // Works on a copy, so the plan keeps its spelling. The cast is needed because toupper has
    // undefined behaviour for negative char values. It converts byte by byte, so it suits
    // single-byte letters only.
    for (char& ch : bossName) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    // Finds the stage's place in kStageNames by comparing text, not pointers. "Level2" fails at
    // index 0 and stops at 1. The bound ends the search at the last entry without comparing it, so
    // the index stays within the table and is 2 for any name that differs from the first two.
    int stageIndex = 0;
    while (stageIndex + 1 < kStageCount && std::string_view(kStageNames[stageIndex].scene) != stage.scene) ++stageIndex;
    const ShooterHud hud = MakeShooterHud(world, controllerObject, stage.namePhrase, bossName, stageIndex);
    // Keys and the game pad reach the screens' buttons, and presses on the display do not shoot.
    Kit::MakeEventSystem(world);
    // The pause screen's sound switch; at the stage's start it applies the stored volume to the
    // stage's two sources and to the menu theme kept from the menus.
    MenuAudio::MakeSoundButton(*hud.pauseCanvas, Kit::Place::At({1, 1}, {-24, -24}, {220, 72}),
                               {"Sound", "GameController", MenuAudio::kMusicTag});

    // The display and the templates must exist by now, since the callback dereferences their
    // pointers.
    VexGameController& controller = controllerObject.AddComponent<VexGameController>([&](VexGameController& c) {
        c.joystickControl = hud.joystick;
        c.joystickButton = hud.shootButton->ref();
        c.playerObject = t.player;
        // Kinds appear in this list as often as their weight, so the repeats have to be kept: a
        // kind of weight 3 fills three entries.
        for (VexEnemy* e : t.enemies) c.enemies.push_back(e);
        c.spawnDistance = Vec2(8, 10.5f);
        for (VexItem* i : t.items) c.items.push_back(i);
        c.itemDelay = stage.itemDelay;
        // The multiplier has to stay at index 0, the value of kMultiplierPowerup, by which its
        // item starts it; a power-up placed before it would shift that index.
        Types::Powerup multiplier;
        multiplier.icon = hud.multiplierIcon->ref();
        c.powerups = {multiplier};
        c.rounds = MakeRounds(stage, *t.boss);
        c.bonusEffect = t.enemyPopup->ref();
        c.BonusRockEffect = t.rockPopup->ref();
        c.scoreText = hud.scoreText;
        c.readyGoEffect = hud.readyGo->ref();
        c.startDelay = stage.startDelay;
        // Enter reaches the end screens through the event system, on the button that has the
        // focus (restart, until the arrows move it); a confirm key of the controller's own would
        // restart even with the main-menu button chosen.
        c.confirmButton = "";
        c.autoShoot = stage.autoShoot;
        c.rotateBeforeShooting = stage.rotateBeforeShooting;
        c.gameCanvas = hud.gameCanvas->ref();
        c.pauseCanvas = hud.pauseCanvas->ref();
        c.gameOverCanvas = hud.gameOverCanvas->ref();
        c.victoryCanvas = hud.victoryCanvas->ref();
        c.levelUpCanvas = hud.levelUpCanvas->ref();
        c.soundLevelUp = sounds.roundAdvance;
        c.soundGameOver = sounds.gameOver;
        c.soundVictory = sounds.victory;
    });
    // The setting is read from the controller itself, so this has to follow its creation.
    hud.joystickSwitch->useJoystick = controller.UseJoyStick;
    controllerObject.AddComponent<PadSteering>();
    MakeCue(scene, controllerObject);
    // The bar sits on the game canvas but looks up the controller component here, which therefore
    // must already be attached.
    hud.gameCanvas->AddComponent<BossBar>([&](BossBar& b) {
        b.controller = controllerObject.GetComponent<VexGameController>();
        b.bar = hud.bossBar->ref();
        b.fill = hud.bossHealth;
    });
}

}  // namespace Scenes
