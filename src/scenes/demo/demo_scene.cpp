// "Demo": a spinning cube, a spawner of rising orbs with a score, and a button that asks for
// more orbs, built from the demo components, seen by a camera above and in front under a sun.
// Scene parameters: interval (seconds between orbs), lifetime (of an orb).
#include <string_view>

#include "platform/camera/camera.h"
#include "platform/core/scene_params.h"
#include "platform/core/scene_registry.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/demo/demo_components.h"

namespace Scenes {
namespace {

// A parameter in seconds that must be above zero; the fallback, with the value refused, otherwise.
float PositiveSeconds(const Platform::SceneParams& params, std::string_view name, float fallback) {
    const double seconds = params.Number(name, fallback);
    // A NaN fails both comparisons, so it is refused along with zero, negatives and anything from
    // 1e6 up. The range is checked on the double, before the value is narrowed to float.
    if (seconds > 0 && seconds < 1e6) return float(seconds);
    params.Refuse(name, "needs seconds above 0");
    return fallback;
}

// The build order follows the references: the orb template exists before the spawner that copies
// it, and the spawner before the button whose call targets it.
void BuildDemo(Platform::SceneContext& scene) {
    Platform::World& world = scene.world;

    Platform::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 4, -9});
    // The aim depends on where the camera stands, so the position is set first. From (0, 4, -9) to
    // the cube's centre the view drops 3 units over 9, about 18 degrees.
    camera.LookAt({0, 1, 0});
    camera.AddComponent<Platform::Camera>();

    Platform::GameObject& sun = world.CreateObject("Sun");
    sun.SetEulerAngles({50, -30, 0});
    sun.AddComponent<Platform::Light>();

    Platform::GameObject& ground = world.CreateObject("Ground");
    ground.AddComponent<Platform::MeshRenderer>([](Platform::MeshRenderer& r) {
        r.mesh = Platform::PrimitiveMesh::Plane;
        r.sharedMaterial = &Platform::Resources::Make<Platform::Material>("demo/Ground", [](Platform::Material& m) { m.color = {0.35f, 0.55f, 0.3f, 1}; });
    });

    Platform::GameObject& cube = world.CreateObject("Cube");
    cube.SetPosition({0, 1, 0});
    cube.AddComponent<DemoSpinner>();
    // No mesh is chosen here, so the renderer keeps its default one; only the material is set.
    cube.AddComponent<Platform::MeshRenderer>([](Platform::MeshRenderer& r) {
        r.sharedMaterial = &Platform::Resources::Make<Platform::Material>("demo/Cube", [](Platform::Material& m) { m.color = {0.9f, 0.25f, 0.2f, 1}; });
    });

    Platform::GameObject& title = world.CreateObject("Title");
    title.SetPosition({0, 2.6f, 0});
    title.AddComponent<Platform::TextMesh>([](Platform::TextMesh& t) {
        t.text = "Pocket Arcade 口袋街机";
        t.characterSize = 0.3f;
        t.fontSize = 20;
    });

    Platform::GameObject& orb = world.CreateTemplate("Orb");
    orb.AddComponent<Platform::MeshRenderer>([](Platform::MeshRenderer& r) {
        r.mesh = Platform::PrimitiveMesh::Sphere;
        r.sharedMaterial = &Platform::Resources::Make<Platform::Material>("demo/Orb", [](Platform::Material& m) { m.color = {1, 0.85f, 0.3f, 1}; });
    });
    // Glow has no renderer of its own. The sphere and its 1.5 scale sit on Halo below it, so
    // scaling Glow multiplies that size instead of overwriting it: Glow at 1.2 gives a halo of
    // 1.8.
    Platform::GameObject& glow = world.CreateObject("Glow", &orb);
    Platform::GameObject& halo = world.CreateObject("Halo", &glow);
    halo.SetLocalScale(Platform::Vec3(1.5f));
    halo.AddComponent<Platform::MeshRenderer>([](Platform::MeshRenderer& r) {
        r.mesh = Platform::PrimitiveMesh::Sphere;
        r.sharedMaterial = &Platform::Resources::Make<Platform::Material>("demo/Glow", [](Platform::Material& m) {
            m.color = {1, 0.9f, 0.5f, 0.3f};
            m.transparent = true;
            m.lit = false;
        });
    });
    // This comes after the glow is made because it refers to it. The lifetime is read once, here
    // on the template, and the copies take it from there.
    orb.AddComponent<DemoOrb>([&](DemoOrb& o) {
        o.speed = 1.5f;
        o.lifetime = PositiveSeconds(scene.params, "lifetime", 2);
        o.points = 10;
        o.glow = &glow;
    });

    Platform::GameObject& spawner = world.CreateObject("Spawner");
    // Orbs look for this tag when they report, so the tag and DemoScore must stay on the same
    // object for the points to be counted.
    spawner.SetTag("GameController");
    spawner.AddComponent<DemoScore>();
    spawner.AddComponent<DemoSpawner>([&](DemoSpawner& s) {
        s.orbTemplate = &orb;
        // With the defaults an orb lives 2 seconds and one starts every 0.5, so the timer alone
        // keeps about four in the air.
        s.interval = PositiveSeconds(scene.params, "interval", 0.5f);
    });

    // A button in the lower left corner that starts a burst of one orb.
    Platform::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Platform::Canvas>();
    canvas.AddComponent<Platform::RectTransform>();
    Platform::GameObject& button = world.CreateObject("BurstButton", &canvas);
    button.AddComponent<Platform::RectTransform>([](Platform::RectTransform& r) {
        // Anchors and pivot share the parent's lower left corner, so the offset of (20, 20) is the
        // margin itself: the button covers 20 to 180 across and 20 to 80 up.
        r.anchorMin = r.anchorMax = r.pivot = Platform::Vec2(0, 0);
        r.sizeDelta = Platform::Vec2(160, 60);
    }).SetAnchoredPosition(Platform::Vec2(20, 20));
    button.AddComponent<Platform::Image>();
    // The call is bound by name and must match the "Burst" op in DemoSpawner's Describe. The
    // argument 1 is the count, so burstSize plays no part here.
    button.AddComponent<Platform::Button>().onClick.AddCall(&spawner, "Burst", 1);
    Platform::GameObject& label = world.CreateObject("Label", &button);
    label.AddComponent<Platform::RectTransform>([](Platform::RectTransform& r) {
        // Anchors at opposite corners with a zero sizeDelta make the label exactly as large as the
        // button, and it follows if the button is resized.
        r.anchorMin = Platform::Vec2(0, 0);
        r.anchorMax = Platform::Vec2(1, 1);
        r.sizeDelta = Platform::Vec2(0, 0);
    });
    label.AddComponent<Platform::Text>([](Platform::Text& t) {
        t.text = "Burst 爆发";
        t.fontSize = 24;
        t.alignment = Platform::TextAnchor::MiddleCenter;
        t.color = {0.15f, 0.15f, 0.2f, 1};
    });
}

// Constructing this constant during static initialization registers the scene; nothing else here
// calls BuildDemo.
const Platform::SceneRegistration registration("Demo", &BuildDemo);

}  // namespace
}  // namespace Scenes
