/*
 * Assembles the scene in dependency order: templates, start point and screens come first, then the
 * controller, whose fields are filled with references to them. The controller's object is created
 * before its PelGameController component, because the screens are built against that object while
 * the component needs the finished screens. One set of sounds is shared by the templates, the
 * screens and the controller. The helpers set up the view from the plan's play area and turn its
 * power list into entries that name the functions to call.
 */
#include "scenes/coinchase/garden_builder.h"

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_shake_camera.h"
#include "coinchase/types/game_area.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/render/light.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "scenes/coinchase/garden_camera.h"
#include "scenes/coinchase/garden_hud.h"
#include "scenes/coinchase/garden_models.h"
#include "scenes/coinchase/garden_sounds.h"
#include "scenes/coinchase/garden_templates.h"
#include "scenes/kit/ui_kit.h"
#include "shell/joystick_switcher.h"
#include "shell/restore_time_scale.h"

namespace Scenes {

using namespace Platform;
using namespace Pelbrook;

namespace {

const Color kSky{0.55f, 0.78f, 0.95f, 1};

// Camera is added ahead of GardenCamera, whose Fit looks for it on the same object and gives up
// without it.
void MakeCameraAndLight(World& world, const Rect& area) {
    const float left = Types::LeftEdge(area), right = Types::RightEdge(area);
    const float bottom = Types::BottomEdge(area), top = Types::TopEdge(area);
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name(Keys::kMainCameraTag));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kSky; });
    camera.AddComponent<GardenCamera>([&](GardenCamera& g) {
        g.focus = Vec3((left + right) * 0.5f, 0, (bottom + top) * 0.5f - 0.3f);
        // The view drops 15 for every 10 forward, about 56 degrees below the horizontal; the
        // portrait one drops 17 for 5, about 74 degrees.
        g.offset = Vec3(0, 15, -10);
        g.portraitOffset = Vec3(0, 17, -5);
        g.fieldOfView = 34;
        g.topMargin = 0.1f;  // the display along the top
        // The framed lawn reaches 0.3 past the play area on each side: edges at -6 and 6 give -6.3
        // and 6.3.
        g.lawnMin = Vec2(left - 0.3f, bottom - 0.3f);
        g.lawnMax = Vec2(right + 0.3f, top + 0.3f);
    });
    camera.AddComponent<PelShakeCamera>([](PelShakeCamera& s) {
        s.strength = Vec3(0.35f, 0.2f, 0.35f);
        s.shakeTime = 0.35f;
        s.decay = 0.85f;
        s.playOnAwake = false;
    });
    GameObject& sun = world.CreateObject("Sun");
    sun.SetPosition(Vec3(-5, 14, -6));
    sun.AddComponent<Light>([](Light& l) {
        l.color = Color{1, 0.97f, 0.88f, 1};
        l.ambient = Color{0.5f, 0.56f, 0.6f, 1};
    });
    // Aimed after SetPosition, because the turn depends on where the sun stands.
    sun.LookAt(Vec3(0, 0, 0));
}

// Keeps the order of plan.powers. An entry starts out with the score functions as its defaults, so
// each power other than Double has to overwrite both the start and the end name.
std::vector<Types::Powerup> MakePowerups(const GardenPlan& plan, const GardenHud& hud) {
    std::vector<Types::Powerup> powerups;
    for (const PowerPlan& p : plan.powers) {
        Types::Powerup up;
        up.duration = p.seconds;
        // Looked up by the power's own value, not by its place in the plan, so reordering the plan
        // cannot mix up the icons.
        up.icon = hud.powerIcons[std::size_t(p.power)]->ref();
        switch (p.power) {
            case Power::Double: break;  // the default: score ×2, back to ×1
            case Power::Speed:
                // One function serves both ends: 1.8 speeds Pip up at the start and 1 restores the
                // normal speed at the end.
                up.startFunction = up.endFunction = "SetSpeedMultiplier";
                up.startParamater = 1.8f;
                up.endParamater = 1;
                break;
            case Power::Shield: up.startFunction = "GoImmortal"; up.endFunction = ""; break;
            case Power::Killer: up.startFunction = "GoKiller"; up.endFunction = ""; break;
            case Power::Tiny:
            case Power::Count: up.startFunction = "GoTiny"; up.endFunction = ""; break;
        }
        powerups.push_back(up);
    }
    return powerups;
}

}  // namespace

void BuildGarden(SceneContext& scene, const GardenPlan& plan) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    MakeCameraAndLight(world, plan.area);
    GardenModels::Garden(world, plan.area);

    const GardenSounds sounds = MakeGardenSounds();
    const GardenTemplates t = MakeGardenTemplates(world, plan, sounds);

    GameObject& start = world.CreateObject("StartPosition");
    // Halfway between the bottom and top edges: edges at -4 and 6 would put the start at z = 1.
    start.SetPosition(Vec3(0, 0, (Types::BottomEdge(plan.area) + Types::TopEdge(plan.area)) * 0.5f));
    start.SetEulerAngles(Vec3(0, 180, 0));  // facing the camera

    GameObject& controllerObject = world.CreateObject("GameController");
    controllerObject.SetTag(Name(Keys::kGameControllerTag));
    controllerObject.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
    const GardenHud hud = MakeGardenHud(world, controllerObject, plan, sounds);

    controllerObject.AddComponent<PelGameController>([&](PelGameController& c) {
        c.joystickControl = hud.joystick;
        c.gameAreaLimits = plan.area;
        c.playerObject = t.character->ref();
        c.startPosition = start.ref();
        for (const LevelPlan& l : plan.levels) c.levels.push_back(Types::Level{l.scoreToNextLevel, l.enemyLimit});
        c.enemies = t.critters;
        c.enemyDelay = plan.enemyDelay;
        c.enemyDelayCount = plan.enemyDelay;
        c.items = t.items;
        c.itemDelay = plan.itemDelay;
        c.powerups = MakePowerups(plan, hud);
        c.scoreText = hud.scoreText;
        c.readyGoEffect = hud.readyGo->ref();
        c.startDelay = plan.startDelay;
        c.mainMenuLevelName = Keys::kMenuScene;
        // Enter restarts as soon as the game has ended; once an end screen is up it presses the
        // screen's focused button instead (the controller leaves the key to it).
        c.confirmButton = "Submit";
        c.gameCanvas = hud.gameCanvas->ref();
        c.progressCanvas = hud.progress->ref();
        c.pauseCanvas = hud.pauseCanvas->ref();
        c.gameOverCanvas = hud.gameOverCanvas->ref();
        c.levelUpCanvas = hud.levelUpCanvas->ref();
        c.gameSuccessCanvas = hud.successCanvas->ref();
        c.soundLevelUp = sounds.levelUp;
        c.soundGameOver = sounds.gameOver;
        c.soundGameSuccess = sounds.success;
    });
    // Read back from the finished component, so the switch starts with the controller's own
    // setting, which the setup above leaves alone.
    hud.joystickSwitch->useJoystick = controllerObject.GetComponent<PelGameController>()->UseJoyStick;
    // The path has to match the object names inside the how-to card; its play button is what the
    // event system starts with.
    Kit::MakeEventSystem(world, hud.howTo->Find("Card/Actions/PlayButton"));
}

}  // namespace Scenes
