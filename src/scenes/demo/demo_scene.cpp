// "Demo": a spinning cube and a spawner of rising orbs with a score, built from the demo
// components. Scene parameters: interval (seconds between orbs), lifetime (of an orb).
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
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
}

const Platform::SceneRegistration registration("Demo", &BuildDemo);

}  // namespace
}  // namespace Scenes
