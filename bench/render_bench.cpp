// A drawn frame in a real window (run under xvfb-run for Mesa's software OpenGL): N spinning
// shapes in rows of mixed kinds and colours, a tenth as many sprites and 3D texts, a particle
// effect per twenty objects, and an interface of a text and buttons over it; 1280 × 720 pixels.
// The frame includes presenting it. Without a display the benchmark reports an error.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <string>

#include "platform/backend/gl_render_system.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace Platform;

class Spin : public Component {
    POCKET_COMPONENT(Spin)
public:
    // Scaled by the frame time: at the 1/60 s step used here that is 1.5 degrees a frame, a full
    // turn in 240 frames.
    void Update() override { gameObject().Rotate({0, 90 * Time::deltaTime(), 0}); }
    static void Describe(ClassBuilder<Spin>&) {}
};

// Fills the world with the camera, light, shapes and interface. The renderers get raw pointers to
// the materials and the sprite, so the caller owns both and must keep them alive for as long as
// frames are drawn.
void BuildScene(World& world, int count, std::vector<std::unique_ptr<Material>>& materials, Sprite& square) {
    GameObject& camera = world.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 12, -24});
    camera.LookAt({0, 0, 4});
    camera.AddComponent<Camera>();
    world.CreateObject("Sun").AddComponent<Light>().gameObject().SetEulerAngles({50, -30, 0});
    for (int i = 0; i < 6; ++i) {
        // Each material is held by a unique_ptr, so its address stays the same when the vector
        // grows. The colours run from (0.2, 0.5, 0.9) for M0 to (0.85, 0.5, 0.3) for M5.
        materials.push_back(std::make_unique<Material>("M" + std::to_string(i), Color{0.2f + 0.13f * float(i), 0.5f, 0.9f - 0.12f * float(i), 1}));
        // Only the last of the six is transparent, so about one shape in six is drawn half
        // see-through; the flag and the alpha below are set together.
        materials.back()->transparent = i == 5;
        if (i == 5) materials.back()->color.a = 0.5f;
    }
    const PrimitiveMesh meshes[] = {PrimitiveMesh::Cube, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder, PrimitiveMesh::Capsule};
    const int perRow = 25;
    for (int i = 0; i < count; ++i) {
        GameObject& o = world.CreateObject("Shape");
        // Columns run from -12 to 12 around x = 0 and rows go away from the camera. Shape 37, for
        // example, is in column 12 of row 1, which puts it at x = 0, z = 1.5.
        o.SetPosition({float(i % perRow - perRow / 2) * 1.2f, 0.5f, float(i / perRow) * 1.5f});
        o.SetLocalScale(Vec3(0.6f));
        o.AddComponent<Spin>();
        o.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            // The mesh repeats every 4 shapes and the material every 6, so neighbours in creation
            // order differ in both and the pairing repeats only after 12 shapes.
            r.mesh = meshes[i % 4];
            r.sharedMaterial = materials[std::size_t(i % 6)].get();
        });
        // The sprite and the label are children of the shape, placed by local offsets, so they
        // follow its spin.
        if (i % 10 == 0) {
            GameObject& s = world.CreateObject("Sprite", &o);
            s.SetLocalPosition({0, 1.5f, 0});
            s.AddComponent<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = &square; r.color = {1, 1, 0, 0.8f}; });
            GameObject& t = world.CreateObject("Label", &o);
            t.SetLocalPosition({0, 2.2f, 0});
            // The number makes each label's text different, and the text mixes ASCII with a
            // Chinese character.
            t.AddComponent<TextMesh>([&](TextMesh& m) { m.text = "+" + std::to_string(i) + " 分"; m.characterSize = 0.4f; });
        }
        // Every multiple of 20 is also a multiple of 10, so these shapes carry a sprite, a label
        // and particles together.
        if (i % 20 == 0)
            o.AddComponent<ParticleSystem>([](ParticleSystem& p) {
                // With a rate of 20 and a lifetime of 1, each effect settles at about 20 live
                // particles.
                p.rateOverTime = 20;
                p.startLifetime = 1;
                p.startSpeed = 2;
                p.startSize = 0.2f;
            });
    }
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    for (int b = 0; b < 6; ++b) {
        GameObject& button = world.CreateObject("Button", &canvas);
        button.AddComponent<RectTransform>([&](RectTransform& r) {
            // Equal anchors give the button a fixed size instead of stretching it with its parent.
            // With a width of 110 and a spacing of 130, the six start at x = 10, 140 and so on to
            // 660, leaving gaps of 20.
            r.anchorMin = r.anchorMax = r.pivot = Vec2(0);
            r.sizeDelta = {110, 40};
        }).SetAnchoredPosition({10.0f + 130.0f * float(b), 10});
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        GameObject& label = world.CreateObject("Text", &button);
        // Anchors from 0 to 1 with no extra size make the label cover its whole button, so the
        // centred text sits in the middle of it.
        label.AddComponent<RectTransform>([](RectTransform& r) {
            r.anchorMin = Vec2(0);
            r.anchorMax = Vec2(1);
            r.sizeDelta = Vec2(0);
        });
        label.AddComponent<Text>([](Text& t) {
            t.text = "Play 开始";
            t.alignment = TextAnchor::MiddleCenter;
            t.color = {0, 0, 0, 1};
            t.fontSize = 20;
        });
    }
}

void BM_DrawnFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    // The systems are installed headless; the window and the renderer come from the desktop opened
    // below.
    InstallStandardSystems(engine, {.headless = true});
    WindowOptions options;
    // With vertical sync on, presenting would wait for the display and the result would show its
    // refresh rate instead of the cost of the frame.
    options.vsync = false;
    std::string error;
    auto desktop = SdlDesktop::Open(engine, options, error);
    if (!desktop) {
        // SkipWithError does not leave the function, so the return must follow it, before anything
        // uses the missing window.
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::unique_ptr<Material>> materials;
    Texture white("White", 8, 8, {1, 1, 1, 1});
    Sprite square;
    square.texture = &white;
    // 8 pixels at 8 pixels per unit make the sprite one unit wide and high before scaling.
    square.pixelsPerUnit = 8;
    BuildScene(engine.world(), int(state.range(0)), materials, square);
    // A few untimed frames first, so that work done only on first use stays out of the
    // measurement.
    for (int i = 0; i < 10; ++i) {
        engine.Step(1.0f / 60);
        desktop->Present();
    }
    for (auto _ : state) {
        desktop->PumpEvents();
        engine.Step(1.0f / 60);
        desktop->Present();
        // OpenGL may queue commands and return early; glFinish waits until they are complete, so
        // each iteration is charged for its own drawing.
        glFinish();
    }
    // kIsRate divides the iteration count by the measured time, which gives frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(desktop->renderer().lastFrame().drawCalls);
}
// Wall-clock time is used because waiting and work on other threads would not show in this
// thread's processor time.
BENCHMARK(BM_DrawnFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
