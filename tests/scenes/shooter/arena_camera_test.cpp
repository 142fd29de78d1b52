/*
 * Projects known ground points through an arena camera on screens of several shapes to check that
 * the arena stays in view. Each pass sets the screen size before it creates the camera, runs one
 * frame, measures, then destroys the object so that the next size gets a camera of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "helpers/engine_fixture.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/input/screen.h"
#include "scenes/shooter/arena_camera.h"

using namespace Platform;

namespace {

class ArenaCameraTest : public TestSupport::EngineFixture {
protected:
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    ~ArenaCameraTest() override { Screen::SetSize(1280, 720); }
};

TEST_F(ArenaCameraTest, TheArenasWidthStaysInViewOnWideAndNarrowWindows) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280), Vec2(600, 1400)}) {
        Screen::SetSize(int(size.x), int(size.y));
        GameObject& object = world().CreateObject("Camera");
        Camera& camera = object.AddComponent<Camera>();
        object.AddComponent<Scenes::ArenaCamera>();
        Frames(1);
        for (float x : {-11.0f, 11.0f}) {
            const Vec3 p = camera.WorldToScreenPoint(Vec3(x, 0, 0));
            EXPECT_GE(p.x, -1.0f) << size.x << "x" << size.y;
            EXPECT_LE(p.x, size.x + 1) << size.x << "x" << size.y;
            // A point behind the camera can still project to an x within range, so its depth is
            // checked too.
            EXPECT_GT(p.z, 0.0f);
        }
        const Vec3 middle = camera.WorldToScreenPoint(Vec3(0));
        EXPECT_NEAR(middle.x, size.x / 2, 1.0f);
        world().Destroy(object);
        Frames(1);
    }
}

TEST_F(ArenaCameraTest, TheWholeRingShowsInsideTheMarginAndNoFurtherOff) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(720, 1280), Vec2(2560, 720), Vec2(1080, 2340)}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        Screen::SetSize(int(size.x), int(size.y));
        GameObject& object = world().CreateObject("Camera");
        Camera& camera = object.AddComponent<Camera>([](Camera& c) { c.fieldOfView = 60; });
        object.AddComponent<Scenes::ArenaCamera>([](Scenes::ArenaCamera& a) { a.fitRadius = 12; });
        Frames(1);
        float tightest = 1;  // the smallest gap between the ring and an edge, as a share of the view
        for (int i = 0; i < 36; ++i) {
            const float a = glm::radians(float(i) * 10);
            const Vec3 p = camera.WorldToViewportPoint(Vec3(std::sin(a), 0, std::cos(a)) * 12.0f);
            // A point out of view makes one of its four gaps negative, which fails the lower bound
            // below.
            for (float gap : {p.x, 1 - p.x, p.y, 1 - p.y}) tightest = std::min(tightest, gap);
        }
        // On the 1280 side of a screen these two bounds allow a gap of about 45 to 77 pixels.
        EXPECT_GE(tightest, 0.035f);
        EXPECT_LE(tightest, 0.06f);
        world().Destroy(object);
        Frames(1);
    }
}

}  // namespace
