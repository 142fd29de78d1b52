/*
 * Checks the camera's conversions between screen pixels and world space, and the choice of the
 * main camera, without opening a window. Screen::SetSize stands for the window's shape, and Ground
 * turns a screen ray into a point on the plane y = 0 that can be worked out by hand. Tests that
 * loop over shapes or projections destroy their camera and run a frame, so that the next round
 * starts without it.
 */
#include "platform/camera/camera.h"

#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/input/screen.h"
#include "platform/core/plane.h"

using namespace Platform;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public TestSupport::EngineFixture {
protected:
    // The screen size is global and outlives the fixture. Putting it back matters to tests that
    // never set it, such as the one that takes (640, 360) for the centre.
    ~CameraTest() override { Screen::SetSize(1280, 720); }
    Camera& MakeCamera(Vec3 at, Vec3 eulerDeg, const char* tag = "MainCamera") {
        GameObject& o = world().CreateObject("Camera");
        o.SetTag(Name(tag));
        o.SetPosition(at);
        o.SetEulerAngles(eulerDeg);
        return o.AddComponent<Camera>();
    }
    // Returns false and leaves the point as it was when the ray misses, so callers assert the
    // result before they use the point.
    static bool Ground(const Ray& ray, Vec3& point) {
        float enter = 0;
        if (!Plane(Vec3(0, 1, 0), Vec3(0)).Raycast(ray, enter)) return false;
        point = ray.GetPoint(enter);
        return true;
    }
};

TEST_F(CameraTest, ARayThroughTheScreenCentreOfATiltedCameraMeetsTheGroundBelowItsAim) {
    // 10 up and 10 back, tilted down by 45 degrees: it aims at the origin.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{333, 777}, std::pair{1, 1}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen::SetSize(w, h);
        for (bool ortho : {false, true}) {
            Camera& camera = MakeCamera({0, 10, -10}, {45, 0, 0});
            camera.orthographic = ortho;
            Vec3 hit;
            // The centre is w / 2 even for odd sizes: 166.5 of 333, and 0.5 in a window of one
            // pixel.
            ASSERT_TRUE(Ground(camera.ScreenPointToRay(Vec2(w * 0.5f, h * 0.5f)), hit));
            ExpectNear(hit, {0, 0, 0});
            world().Destroy(camera.gameObject());
            // Destroyed objects last until the end of the frame, so one has to pass before the
            // camera is gone.
            Frames(1);
        }
    }
}

TEST_F(CameraTest, ScreenEdgesSpanTheFieldOfViewForAnyWindowShape) {
    // Looking straight down from 10 up with a 90 degree vertical view: the top edge meets the
    // ground 10 ahead (+z is the picture's up), the right edge 10 x aspect to the right.
    for (auto [w, h] : {std::pair{200, 100}, std::pair{333, 777}}) {
        Screen::SetSize(w, h);
        Camera& camera = MakeCamera({0, 10, 0}, {90, 0, 0});
        camera.fieldOfView = 90;
        const float aspect = float(w) / float(h);
        Vec3 hit;
        ASSERT_TRUE(Ground(camera.ScreenPointToRay(Vec2(float(w), h * 0.5f)), hit));
        // For 200 x 100 the aspect is 2 and the hit is at x = 20; for 333 x 777 it is about 4.29.
        // The vertical reach stays 10 in both.
        ExpectNear(hit, {10 * aspect, 0, 0});
        ASSERT_TRUE(Ground(camera.ScreenPointToRay(Vec2(w * 0.5f, float(h))), hit));
        ExpectNear(hit, {0, 0, 10});
        camera.orthographic = true;
        // Half the height of the view in units, so the lower-left corner for 200 x 100 is at (-6,
        // 0, -3).
        camera.orthographicSize = 3;
        ASSERT_TRUE(Ground(camera.ScreenPointToRay(Vec2(0, 0)), hit));
        ExpectNear(hit, {-3 * aspect, 0, -3});
        world().Destroy(camera.gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, ARayPointingAwayFromTheGroundDoesNotMeetIt) {
    Camera& camera = MakeCamera({0, 10, 0}, {-30, 0, 0});  // tilted up
    Vec3 hit;
    EXPECT_FALSE(Ground(camera.ScreenPointToRay(Vec2(640, 360)), hit));
    // Starts at 1 so that the check for 0 proves that Raycast writes the distance even when it
    // misses.
    float enter = 1;
    EXPECT_FALSE(Plane(Vec3(0, 1, 0), Vec3(0)).Raycast(Ray({0, 1, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0);  // parallel
    EXPECT_EQ(Plane().ToString(), "(normal:(0, 1, 0), distance:0)");  // the ground
}

TEST_F(CameraTest, WorldToScreenUndoesScreenToRayAndAgreesWithTheMatrices) {
    Screen::SetSize(333, 777);
    for (bool ortho : {false, true}) {
        Camera& camera = MakeCamera({3, 7, -9}, {35, -20, 5});
        camera.orthographic = ortho;
        for (Vec2 screen : {Vec2(10, 20), Vec2(300, 700), Vec2(166.5f, 388.5f)}) {
            const Ray ray = camera.ScreenPointToRay(screen);
            // Any distance along the ray must project back to the same pixel; 12 is just one of
            // them.
            const Vec3 world = ray.GetPoint(12);
            const Vec3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
            // The z of the screen point carries the depth, without which the way back to the world
            // point would not be unique.
            ExpectNear(camera.ScreenToWorldPoint(back), world, 1e-2f);

            const Vec4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * Vec4(world, 1);
            // Division by w gives -1 to 1 across the view, which is mapped to pixels: 0 becomes
            // 166.5 at a width of 333. This keeps the matrices used for drawing in step with the
            // ray arithmetic.
            EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 333, screen.x, 1e-2f);
            EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 777, screen.y, 1e-2f);
            EXPECT_GT(clip.z / clip.w, -1);
            EXPECT_LT(clip.z / clip.w, 1);
        }
        world().Destroy(camera.gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledCameraOfAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Of two eligible cameras the one created first wins; switching it off hands the role to the
    // second.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    first.SetEnabled(true);
    other.depth = -1;
    std::vector<Camera*> all;
    Camera::AllCameras(all);
    // The list ignores tags but leaves out the second camera, whose object is inactive; the lower
    // depth comes first.
    EXPECT_EQ(all, (std::vector<Camera*>{&other, &first}));
}

}  // namespace
