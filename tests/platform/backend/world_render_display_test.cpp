/*
 * Draws small scenes through the display fixture and judges them by counting pixels of a colour
 * inside a rectangle, or by reading one pixel. The test class sets up a camera at z = -5 looking
 * along +z at the origin, and each test adds its objects, calls Draw and inspects the returned
 * frame. Rectangles are in pixels with y growing upwards, so world positions have to be converted
 * by the scale at the object's distance. The last test reads the picture back from a captured file
 * instead.
 */
#include <gtest/gtest.h>

#include "helpers/display_fixture.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/device/screen_capture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace {
using namespace Platform;

class WorldRenderTest : public TestSupport::DisplayFixture {
protected:
    // The opaque black background matters to the counts: neither Red nor Lit accepts it, so a
    // counted pixel must come from a drawn object.
    WorldRenderTest() {
        GameObject& camera = world().CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 0, -5});
        camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = {0, 0, 0, 1}; });
    }
    static bool Red(Color c) { return c.r > 0.5f && c.g < 0.2f && c.b < 0.2f; }
    static bool Lit(Color c) { return c.r + c.g + c.b > 0.3f; }
    Rect Middle(float size) const { return {kWidth / 2 - size / 2, kHeight / 2 - size / 2, size, size}; }
};

TEST_F(WorldRenderTest, ARedCubeInTheMiddleShowsRedPixelsInTheMiddleAndNotAtTheEdges) {
    Material red("Red", {1, 0, 0, 1});
    world().CreateObject("Cube").AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.sharedMaterial = &red; });
    auto frame = Draw();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), kWidth);
    // All 20 x 20 = 400 pixels must be red, so a single hole or stray pixel in the middle fails.
    EXPECT_EQ(Count(*frame, Middle(20), Red), 400);
    EXPECT_EQ(Count(*frame, {0, 0, 20, float(kHeight)}, Red), 0);
}

TEST_F(WorldRenderTest, AShapeWhoseMiddleIsOutOfViewIsDrawnWhereItReachesIntoIt) {
    // Long slabs with their middles far to the right of and above the view, each reaching into
    // it: left out of the frame by their middles alone they would vanish (the ground and water
    // slabs of the lane game are such shapes).
    Material red("Red", {1, 0, 0, 1});
    GameObject& wide = world().CreateObject("Wide");
    // Scaled to 20 units and centred at x = 11, the slab starts at x = 1, which is just right of
    // the view's middle.
    wide.SetPosition({11, -1, 0});
    wide.SetLocalScale({20, 0.5f, 1});
    wide.AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.sharedMaterial = &red; });
    GameObject& tall = world().CreateObject("Tall");
    tall.SetPosition({-2, 11, 0});
    tall.SetLocalScale({0.5f, 20, 1});
    tall.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = PrimitiveMesh::Cylinder;
        r.sharedMaterial = &red;
    });
    auto frame = Draw();
    ASSERT_TRUE(frame);
    // Starting 20 pixels right of the middle keeps the tall shape, which stands at x = -2, out of
    // this count.
    EXPECT_GT(Count(*frame, {kWidth / 2 + 20, 0, kWidth / 2 - 20, float(kHeight)}, Red), 100);  // the wide one, right half
    EXPECT_GT(Count(*frame, {0, kHeight / 2 + 20, kWidth / 2, kHeight / 2 - 20}, Red), 100);  // the tall one, upper left
}

TEST_F(WorldRenderTest, TransparentThingsBlendOverOpaqueOnesBehindThem) {
    Material red("Red", {1, 0, 0, 1});
    Material glass("Glass", {0, 0, 1, 0.5f});
    glass.transparent = true;
    // Both materials are unlit so that the pixel depends on blending alone and not on the light's
    // angle.
    glass.lit = false;
    GameObject& back = world().CreateObject("Back");
    // At z = 2 the red cube is farther from the camera than the quad at z = 0, and three units
    // wide it fills the view behind the quad's centre.
    back.SetPosition({0, 0, 2});
    back.SetLocalScale({3, 3, 1});
    back.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.sharedMaterial = &red;
        r.material().lit = false;
    });
    // Added first, drawn last: the transparent quad in front still shows the red behind it.
    GameObject& front = world().CreateObject("Front");
    front.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = PrimitiveMesh::Quad;
        r.sharedMaterial = &glass;
    });
    auto frame = Draw();
    ASSERT_TRUE(frame);
    // With an alpha of 0.5 the result is half blue plus half red, (0.5, 0, 0.5). Without blending,
    // or with the quad drawn first, one of the two channels would miss its value.
    const Color c = frame->GetPixel(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(c.r, 0.5f, 0.05f);
    EXPECT_NEAR(c.b, 0.5f, 0.05f);
}

TEST_F(WorldRenderTest, SpritesTextsAndParticlesAreDrawn) {
    Texture white("White", 100, 100, {1, 1, 1, 1});
    Sprite square;
    square.texture = &white;
    GameObject& s = world().CreateObject("Sprite");
    s.SetPosition({-1.5f, 0, 0});
    s.AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
        r.sprite = &square;
        r.color = {0, 1, 0, 1};
    });
    GameObject& label = world().CreateObject("Label");
    label.SetPosition({1.5f, 0, 0});
    label.AddComponent<TextMesh>([](TextMesh& t) {
        t.text = "中文";
        t.characterSize = 0.5f;
        t.fontSize = 10;
    });
    GameObject& sparks = world().CreateObject("Sparks");
    sparks.SetPosition({0, 1.2f, 0});
    sparks.AddComponent<ParticleSystem>([](ParticleSystem& p) {
        // No speed, no steady rate and a point shape keep the burst's particles at the emitter, so
        // the small rectangle around y = 1.2 is sure to cover them.
        p.startSpeed = 0;
        p.rateOverTime = 0;
        p.bursts = {{0, 5}};
        p.startSize = 0.5f;
        p.shape = ParticleShape::Point;
        p.startColor = {0, 0, 1, 1};
    });
    auto frame = Draw(2);
    ASSERT_TRUE(frame);
    // Half of the 60 degree view has a tangent of 0.57735, so 2 x 5 x 0.57735 = 5.77 units fill
    // the height of the frame. The scale holds only for objects at z = 0, as the three here are.
    const float unit = kHeight / (2 * 5 * 0.57735f);  // pixels per world unit at the origin (fov 60, 5 away)
    EXPECT_GT(Count(*frame, {kWidth / 2 - 1.5f * unit - 10, kHeight / 2 - 10.0f, 20, 20}, [](Color c) { return c.g > 0.9f && c.r < 0.1f; }), 350)
        << "the sprite is one unit wide";
    // Strokes are thin and have soft edges, so any brightness counts here and only a small number
    // of pixels is asked for.
    EXPECT_GT(Count(*frame, {kWidth / 2 + 0.5f * unit, kHeight / 2 - 0.5f * unit, 2 * unit, unit}, Lit), 50)
        << "the Chinese text has visible strokes";
    EXPECT_GT(Count(*frame, {kWidth / 2 - 0.3f * unit, kHeight / 2 + 0.9f * unit, 0.6f * unit, 0.6f * unit}, [](Color c) { return c.b > 0.3f; }), 10)
        << "the particles";
}

TEST_F(WorldRenderTest, GameCodeCapturesTheScreenAtAScaleThroughTheDeviceService) {
    Material red("Red", {1, 0, 0, 1});
    world().CreateObject("Cube").AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.sharedMaterial = &red; });
    Draw();
    const std::string file = temp.File("shot.png");
    const CaptureResult result = ScreenCapture::CaptureScreenshot(file, 2);
    ASSERT_TRUE(result.ok) << result.error;
    std::string error;
    auto shot = Texture::ReadFile(file, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width(), 2 * kWidth);
    // At scale 2 the picture's middle lies at (kWidth, kHeight), where the cube is.
    EXPECT_TRUE(Red(shot->GetPixel(kWidth, kHeight)));
    // This ends the window, so it has to stay after everything that draws or captures.
    desktop.reset();
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(file).ok) << "no window, no capture";
}

}  // namespace
