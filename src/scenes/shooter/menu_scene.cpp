// "VexMenu": the shooter's menu. Play opens the first stage; the other stages and quitting sit
// beside it.
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene_registry.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/shooter/stage_names.h"
#include "shell/app_quit.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kBack{0.05f, 0.08f, 0.1f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kButton{0.16f, 0.22f, 0.3f, 1};
const Color kText{0.92f, 0.95f, 1, 1};

void BuildMenu(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kBack; });
    GameObject& quitter = world.CreateObject("AppQuit");
    quitter.AddComponent<Shell::AppQuit>();

    GameObject& canvas = Kit::MakeCanvas(world, "MenuCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kBack, false);
    Kit::MakePanel(canvas, "Stripe", Place::Centre({0, 215}, {1400, 8}), kAccent, false);
    Kit::MakeLabel(canvas, "Title", Place::Centre({0, 270}, {1100, 100}), "VEXMOOR ARENA", 80, kAccent);
    Kit::MakeLabel(canvas, "Tagline", Place::Centre({0, 170}, {1100, 40}), "HOLD THE CENTRE. CLEAR EVERY ROUND.", 26, kText);

    Button& play = Kit::MakeButton(canvas, "PlayButton", Place::Centre({0, 60}, {420, 96}), "PLAY", kAccent, kText, 44);
    play.onClick.AddListener([] { SceneManager::LoadScene("Level1"); });
    for (int stage = 0; stage < kStageCount; ++stage) {
        const StageName& s = kStageNames[stage];
        Button& b = Kit::MakeButton(canvas, std::string("Stage") + std::to_string(stage + 1) + "Button",
                                    Place::Centre({float(stage - 1) * 330, -80}, {300, 72}),
                                    std::to_string(stage + 1) + ". " + Localization::GetText(s.phrase), kButton, kText, 26);
        b.onClick.AddListener([scene = s.scene] { SceneManager::LoadScene(scene); });
    }
    Button& quit = Kit::MakeButton(canvas, "QuitButton", Place::Centre({0, -220}, {260, 64}), "QUIT", kButton, kText, 28);
    quit.onClick.AddCall(quitter.ref(), Name("QuitGame"));
    Kit::MakeEventSystem(world, &play.gameObject());
}

const SceneRegistration registration("VexMenu", &BuildMenu);

}  // namespace
}  // namespace Scenes
