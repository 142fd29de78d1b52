/*
 * Checks that a press on the screen reaches the component on a collider in the world, unless an
 * interface element lies in front. The fixture aims a camera at a chest and stores the chest's
 * screen position, and both tests press there with mouse and finger and read the counter.
 */
#include <gtest/gtest.h>

#include "helpers/ui_fixture.h"
#include "platform/camera/camera.h"
#include "platform/physics/collider.h"

using namespace Platform;

namespace {

// Counts presses on its object's collider.
class PressCounter : public Component {
    POCKET_COMPONENT(PressCounter)
public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
    static void Describe(ClassBuilder<PressCounter>& b) { b.Field("presses", &PressCounter::presses); }
};

class PointerOnColliderTest : public TestSupport::UiFixture {
protected:
    PointerOnColliderTest() {
        GameObject& cam = world().CreateObject("Camera");
        cam.SetTag(Name("MainCamera"));
        cam.SetPosition({0, 10, 0});
        cam.SetEulerAngles({90, 0, 0});  // looking straight down
        camera = &cam.AddComponent<Camera>();
        GameObject& chest = world().CreateObject("Chest");
        chest.SetPosition({3, 0, 0});
        chest.AddComponent<BoxCollider>();
        counter = &chest.AddComponent<PressCounter>();
        // Projected through the camera, so it must come after the camera is placed and turned.
        // Tests can then press the chest without fixed pixel numbers.
        onChest = Vec2(camera->WorldToScreenPoint({3, 0, 0}));
    }
    // Presses and holds for a frame, then lets go.
    void Press(bool touch, Vec2 at) {
        if (touch) {
            input().FeedTouch(3, TouchPhase::Began, at);
        } else {
            MoveMouse(at);
            MouseButton(true);
        }
        // The press is held for more than one frame, so a handler called per frame instead of per
        // press would count too many.
        Frames(2);
        if (touch)
            input().FeedTouch(3, TouchPhase::Ended, at);
        else
            MouseButton(false);
        Frames(2);
    }
    Camera* camera;
    PressCounter* counter;
    Vec2 onChest;
};

TEST_F(PointerOnColliderTest, APressOnAColliderReachesItsObjectOncePerPress) {
    Press(false, onChest);
    EXPECT_EQ(counter->presses, 1);
    // Pressing away from the chest must leave the count alone, which shows that the hit depends on
    // the position.
    Press(false, {10, 10});
    EXPECT_EQ(counter->presses, 1) << "a press beside the chest";
    Press(true, onChest);
    EXPECT_EQ(counter->presses, 2) << "a finger";
}

TEST_F(PointerOnColliderTest, APressOnTheInterfaceDoesNotReachTheWorldBehindIt) {
    // A 40 x 40 panel centred on the chest's screen point, so both presses land on the panel
    // first.
    ImageAt("Panel", onChest - Vec2(20), Vec2(40));
    Press(false, onChest);
    Press(true, onChest);
    EXPECT_EQ(counter->presses, 0);
}

}  // namespace
