/*
 * Casts rays into small scenes and checks which collider is reported, and at what distance, point
 * and normal. The scenes cover solids, triggers, an object moved without a physics step, and a
 * body with two colliders.
 */
#include <gtest/gtest.h>

#include "helpers/physics_fixture.h"
#include "platform/physics/rigidbody.h"

using namespace Platform;

namespace {

class RaycastTest : public TestSupport::PhysicsFixture {};

TEST_F(RaycastTest, ARayHitsTheNearestColliderWithPointNormalAndDistance) {
    Box("Far", {9, 0, 0}, {1, 1, 1});
    // Sizes are full extents, so the face towards the ray is at x = 4 - 1 = 3. "Far" was made
    // earlier but must not win.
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

    // This ray ends half a unit short of the face at x = 3.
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
    // This box spans z from 1.5 to 2.5, so a ray coming down from z = 10 meets it after 7.5, ahead
    // of the first one.
    auto& second = o.AddComponent<BoxCollider>([](BoxCollider& c) { c.center = {0, 0, 2}; });
    o.AddComponent<Rigidbody>([](Rigidbody& rb) { rb.useGravity = false; });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 10), Vec3(0, 0, -1), 100, hit));
    EXPECT_EQ(hit.collider, &second);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

}  // namespace
