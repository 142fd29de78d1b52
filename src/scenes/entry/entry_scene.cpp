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
#include "scenes/kit/kit.h"
#include "shell/app_enter.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

// The start prompt breathes: it fades to a third and back every 1.2 seconds.
AnimationClip& PromptPulse() {
    return Resources::Make<AnimationClip>("entry/PromptPulse", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        c.ColorKeys().Key(0, Palette::kText).Key(0.6f, Palette::WithAlpha(Palette::kText, 0.3f)).Key(1.2f, Palette::kText).Smooth();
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
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = Palette::kBackdrop; });

    GameObject& entry = world.CreateObject("AppEnter");
    entry.AddComponent<Shell::AppEnter>([](Shell::AppEnter& e) { e.levelName = "Hub"; });

    GameObject& canvas = Kit::MakeCanvas(world, "TitleCanvas", 0);
    Kit::MakeBackdrop(canvas);
    // Portrait: the name sits higher and a little smaller, to fit the narrow screen.
    Kit::MakePanel(canvas, "Band", Spot(Place::Band(0.5f, 40, 190), Place::Band(0.5f, 120, 330)), Palette::kBand, false);
    Kit::MakeLabel(canvas, "Title", Spot(Place::Centre({0, 70}, {1200, 110}), Place::Centre({0, 200}, {700, 110})),
                   Kit::Phrase("POCKET ARCADE"), Kit::FontSize(Type::kHero, 72), Palette::kGold);
    Kit::MakeLabel(canvas, "Subtitle", Spot(Place::Centre({0, -5}, {1200, 50}), Place::Centre({0, 20}, {700, 50})),
                   Kit::Phrase("THREE ARCADE GAMES IN YOUR POCKET"), Kit::FontSize(Type::kBody + 2, Type::kBody), Palette::kText);

    // The whole screen is the button: any tap or click enters at once. Its focus frame hugs the
    // prompt, which is what Enter presses.
    Button& enter = Kit::MakeButton(canvas, "EnterButton", Place::Stretch(), "", Palette::kClear);
    enter.onClick.AddCall(entry.ref(), Name("EnterGame"));
    GameObject& focus = *enter.gameObject().Find("Focus");
    Kit::Arrange(focus, Spot(Place::Centre({0, -210}, {520, 76}), Place::Centre({0, -300}, {560, 76})));
    Text& prompt = Kit::MakeLabel(canvas, "Prompt", Spot(Place::Centre({0, -210}, {900, 60}), Place::Centre({0, -300}, {700, 60})),
                                  Kit::Phrase(StartPrompt(Device::kind())), Type::kLarge - 2, Palette::kText);
    prompt.gameObject().AddComponent<Animation>([](Animation& a) { a.clip = &PromptPulse(); });
    Kit::MakeEventSystem(world, &enter.gameObject());
}

const SceneRegistration registration("Entry", &BuildEntry);

}  // namespace
}  // namespace Scenes
