// "Demo": a spinning cube, a spawner of rising orbs with a score, and a button that asks for
// more orbs, built from the demo components. Scene parameters: interval (seconds between orbs), lifetime (of an orb).
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/demo/demo_components.h"

namespace Scenes {
namespace {

void BuildDemo(Platform::SceneContext& scene) {
    Platform::World& world = scene.world;

    world.CreateObject("Cube").AddComponent<DemoSpinner>();

    Platform::GameObject& orb = world.CreateTemplate("Orb");
    Platform::GameObject& glow = world.CreateObject("Glow", &orb);
    orb.AddComponent<DemoOrb>([&](DemoOrb& o) {
        o.speed = 1.5f;
        o.lifetime = float(scene.params.Number("lifetime", 2));
        o.points = 10;
        o.glow = &glow;
    });

    Platform::GameObject& spawner = world.CreateObject("Spawner");
    spawner.SetTag("GameController");
    spawner.AddComponent<DemoScore>();
    spawner.AddComponent<DemoSpawner>([&](DemoSpawner& s) {
        s.orbTemplate = &orb;
        s.interval = float(scene.params.Number("interval", 0.5));
    });

    // A button in the lower left corner that starts a burst of one orb.
    Platform::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    canvas.AddComponent<Platform::RectTransform>();
    Platform::GameObject& button = world.CreateObject("BurstButton", &canvas);
    button.AddComponent<Platform::RectTransform>([](Platform::RectTransform& r) {
        r.anchorMin = r.anchorMax = r.pivot = Platform::Vec2(0, 0);
        r.sizeDelta = Platform::Vec2(160, 60);
    }).SetAnchoredPosition(Platform::Vec2(20, 20));
    button.AddComponent<Platform::Image>();
    button.AddComponent<Platform::Button>().onClick.AddCall(&spawner, "Burst", 1);
}

const Platform::SceneRegistration registration("Demo", &BuildDemo);

}  // namespace
}  // namespace Scenes
