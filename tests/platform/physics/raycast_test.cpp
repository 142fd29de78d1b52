#include <gtest/gtest.h>

#include "helpers/physics_fixture.h"
#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/physics/pointer_on_collider.h"
#include "platform/physics/rigidbody.h"

using namespace Platform;

namespace {

class RaycastTest : public TestSupport::PhysicsFixture {};

TEST_F(RaycastTest, ARayHitsTheNearestColliderWithPointNormalAndDistance) {
    Box("Far", {9, 0, 0}, {1, 1, 1});
    GameObject& nearest = Box("Near", {4, 0, 0}, {2, 2, 2});
    Sphere("Middle", {6, 0, 0}, 0.5f, true);
    Box("Aside", {2, 5, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), 100, hit));
    EXPECT_EQ(hit.gameObject, &nearest);
    EXPECT_EQ(hit.collider, nearest.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    EXPECT_NEAR(hit.point.x, 3, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);

    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), 2.5f, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(-1, 0, 0), Physics::kInfinity, hit));
}

TEST_F(RaycastTest, ARaySeesCollidersWhereTheirObjectsStandNowAndTriggersToo) {
    GameObject& trigger = Sphere("Trigger", {0, 0, 50}, 1, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), hit));
    EXPECT_NEAR(hit.distance, 49, 1e-2f);
    trigger.SetPosition({0, 0, 5});  // no physics step in between
    ASSERT_TRUE(Physics::Raycast(Ray(Vec3(0), Vec3(0, 0, 1)), hit));
    EXPECT_NEAR(hit.distance, 4, 1e-2f);
}

TEST_F(RaycastTest, ARayNamesWhichColliderOfABodyItHit) {
    GameObject& o = world().CreateObject("Body");
    o.AddComponent<BoxCollider>([](BoxCollider& c) { c.center = {0, 0, -2}; });
    auto& second = o.AddComponent<BoxCollider>([](BoxCollider& c) { c.center = {0, 0, 2}; });
    o.AddComponent<Rigidbody>([](Rigidbody& rb) { rb.useGravity = false; });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 10), Vec3(0, 0, -1), 100, hit));
    EXPECT_EQ(hit.collider, &second);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// Counts presses on its object's collider.
class PressCounter : public Component {
    POCKET_COMPONENT(PressCounter)
public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
    static void Describe(ClassBuilder<PressCounter>& b) { b.Field("presses", &PressCounter::presses); }
};

TEST(PointerOnColliderTest, APressOnAColliderReachesItsObjectThroughTheMainCamera) {
    Engine engine;
    Input& input = engine.AddSystem<InputSystem>().input();
    engine.AddSystem<PhysicsSystem>();
    engine.AddSystem<PointerOnColliderSystem>();
    Screen::SetSize(400, 300);
    GameObject& cam = engine.world().CreateObject("Camera");
    cam.SetTag(Name("MainCamera"));
    cam.SetPosition({0, 10, 0});
    cam.SetEulerAngles({90, 0, 0});
    cam.AddComponent<Camera>();
    GameObject& chest = engine.world().CreateObject("Chest");
    chest.SetPosition({3, 0, 0});
    chest.AddComponent<BoxCollider>();
    PressCounter& counter = chest.AddComponent<PressCounter>();

    const Vec2 onChest = Vec2(cam.GetComponent<Camera>()->WorldToScreenPoint({3, 0, 0}));
    struct Press {
        bool touch;
        Vec2 at;
        int expected;
    };
    for (const Press& p : {Press{false, onChest, 1}, Press{false, {10, 10}, 1}, Press{true, onChest, 2}}) {
        if (p.touch) {
            input.FeedTouch(0, TouchPhase::Began, p.at);
        } else {
            input.FeedPointer(p.at);
            input.FeedMouseButton(0, true);
        }
        engine.Step(0.02f);
        engine.Step(0.02f);  // held: no second press
        if (p.touch)
            input.FeedTouch(0, TouchPhase::Ended, p.at);
        else
            input.FeedMouseButton(0, false);
        engine.Step(0.02f);
        EXPECT_EQ(counter.presses, p.expected);
    }
    Screen::SetSize(1280, 720);
}

}  // namespace
