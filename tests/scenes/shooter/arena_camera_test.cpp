#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/input/screen.h"
#include "scenes/shooter/arena_camera.h"

using namespace Platform;

namespace {

class ArenaCameraTest : public TestSupport::EngineFixture {
protected:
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
            EXPECT_GT(p.z, 0.0f);
        }
        const Vec3 middle = camera.WorldToScreenPoint(Vec3(0));
        EXPECT_NEAR(middle.x, size.x / 2, 1.0f);
        world().Destroy(object);
        Frames(1);
    }
}

}  // namespace
