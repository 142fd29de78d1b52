// "Entry": the title screen. It opens the hub after three seconds; a tap, a click or
// Submit opens it at once.
#include "platform/animation/animation.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/ui_kit.h"
#include "shell/app_enter.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kInk{0.06f, 0.07f, 0.12f, 1};
const Color kGold{1.0f, 0.78f, 0.25f, 1};
const Color kPale{0.85f, 0.9f, 1.0f, 1};

// The start prompt breathes: it fades to a third and back every 1.2 seconds.
AnimationClip& PromptPulse() {
    return Resources::Make<AnimationClip>("entry/PromptPulse", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        c.ColorKeys().Key(0, kPale).Key(0.6f, Color{kPale.r, kPale.g, kPale.b, 0.3f}).Key(1.2f, kPale).Smooth();
    });
}

// The prompt names the gesture the device has: a tap on a phone, a button on a console, a click
// on a computer.
const char* StartPrompt(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::Phone: return "TAP TO START";
        case DeviceKind::Console: return "PRESS A TO START";
        default: return "CLICK TO START";
    }
}

void BuildEntry(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();

    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kInk; });

    GameObject& entry = world.CreateObject("AppEnter");
    entry.AddComponent<Shell::AppEnter>([](Shell::AppEnter& e) { e.levelName = "Hub"; });

    GameObject& canvas = Kit::MakeCanvas(world, "TitleCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kInk, false);
    Kit::MakePanel(canvas, "Band", Place::Centre({0, 40}, {1400, 190}), Color{0.12f, 0.14f, 0.24f, 1}, false);
    Kit::MakeLabel(canvas, "Title", Place::Centre({0, 70}, {1200, 110}), "POCKET ARCADE", 92, kGold);
    Kit::MakeLabel(canvas, "Subtitle", Place::Centre({0, -5}, {1200, 50}), "THREE ARCADE GAMES IN YOUR POCKET", 28, kPale);
    Text& prompt = Kit::MakeLabel(canvas, "Prompt", Place::Centre({0, -210}, {900, 60}), StartPrompt(Device::kind()), 36, kPale);
    prompt.gameObject().AddComponent<Animation>([](Animation& a) { a.clip = &PromptPulse(); });

    // The whole screen is the button: any tap or click enters at once.
    Button& enter = Kit::MakeButton(canvas, "EnterButton", Place::Stretch(), "", Color{0, 0, 0, 0}, kPale);
    enter.onClick.AddCall(entry.ref(), Name("EnterGame"));
    Kit::MakeEventSystem(world, &enter.gameObject());
}

const SceneRegistration registration("Entry", &BuildEntry);

}  // namespace
}  // namespace Scenes
