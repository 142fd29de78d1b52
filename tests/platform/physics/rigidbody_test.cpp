/*
 * Drives rigid bodies through the physics fixture and compares positions, velocities and recorded
 * enters with values worked out by hand. A test usually creates objects with Body and Box, applies
 * forces or changes flags, advances the world with Steps and then reads the results. A step lasts
 * 0.02 seconds, so 50 steps make one second, and many of the tolerances allow for the error of
 * moving in such steps. Turning gravity off isolates the effect under test, since nothing else
 * then moves the body.
 */
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "helpers/physics_fixture.h"

using namespace Platform;

namespace {

class RigidbodyTest : public TestSupport::PhysicsFixture {
protected:
    // Makes a body with a box collider one unit wide, so its centre rests 0.5 above whatever it
    // lands on. Without the collider, a test can add one of its own.
    Rigidbody& Body(Vec3 at, bool gravity = true, bool withCollider = true) {
        GameObject& o = world().CreateObject("Body");
        o.SetPosition(at);
        if (withCollider) o.AddComponent<BoxCollider>();
        return o.AddComponent<Rigidbody>([&](Rigidbody& rb) { rb.useGravity = gravity; });
    }
};

TEST_F(RigidbodyTest, GravityPullsABodyDownAndOnlyWhenItIsOn) {
    Rigidbody& falling = Body({0, 10, 0});
    Rigidbody& floating = Body({5, 10, 0}, false);
    Steps(50);  // one second
    // Falling for one second covers 0.5 x 9.81 = 4.905 units. Moving in 50 steps can differ from
    // that by about 0.1, which the tolerance allows.
    EXPECT_NEAR(falling.gameObject().position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling.velocity.y, -9.81f, 0.1f);
    EXPECT_NEAR(floating.gameObject().position().y, 10, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyComesToRestOnASolidCollider) {
    // Centred at -0.5 and one unit high, the ground has its top at y = 0.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = Body({0, 3, 0});
    Steps(150);
    EXPECT_NEAR(body.gameObject().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body.velocity.y, 0, 0.05f);
}

TEST_F(RigidbodyTest, PiecesOfDebrisPassThroughEachOtherButLandOnCollidersAndOtherBodies) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    // Two bodies dropped onto one spot: the upper one lands on the lower one unless both are debris.
    struct Case {
        bool lowerDebris, upperDebris;
        float upperRestsAt;
    };
    // A resting height of 1.5 is on top of the lower box, 0.5 is on the ground inside it. One body
    // that is not debris is enough for the two to collide.
    for (const Case& c : {Case{false, false, 1.5f}, Case{true, false, 1.5f}, Case{true, true, 0.5f}}) {
        // Earlier pairs stay in the world, so each case gets its own place: the flags add up to 0,
        // 1 and 2, giving x = 0, 3 and 6.
        const float x = float(c.lowerDebris + c.upperDebris) * 3;
        Rigidbody& lower = Body({x, 0.5f, 0});
        Rigidbody& upper = Body({x, 2, 0});
        lower.isDebris = c.lowerDebris;
        upper.isDebris = c.upperDebris;
        Steps(150);
        EXPECT_NEAR(lower.gameObject().position().y, 0.5f, 0.05f) << c.lowerDebris << c.upperDebris;
        EXPECT_NEAR(upper.gameObject().position().y, c.upperRestsAt, 0.05f) << c.lowerDebris << c.upperDebris;
    }
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesAwayFromItsCentreWithinItsRadius) {
    const Vec3 centre(1, 0, 1);
    // The offsets lie in the plane of the centre and within the radius of 10, so each push should
    // be level and point straight along its offset. Their distances run from 2 to 4.
    const Vec3 offsets[] = {{2, 0, 0}, {-2, 0, 0}, {0, 0, 3}, {0, 0, -4}, {1.5f, 0, 1.5f}};
    std::vector<Rigidbody*> near;
    for (Vec3 offset : offsets) near.push_back(&Body(centre + offset, false));
    Rigidbody& far = Body(centre + Vec3(20, 0, 0), false);
    for (Rigidbody* rb : near) rb->AddExplosionForce(100, centre, 10);
    far.AddExplosionForce(100, centre, 10);
    Steps(5);
    for (std::size_t i = 0; i < near.size(); ++i) {
        const Vec3 moved = near[i]->gameObject().position() - (centre + offsets[i]);
        EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(offsets[i])), 0.999f) << i;
    }
    // Nearer bodies are pushed harder.
    EXPECT_GT(glm::length(near[0]->velocity), glm::length(near[3]->velocity));
    // Exact equality is meant: at 20 units, beyond the radius, the body gets no force at all
    // rather than a small one.
    EXPECT_EQ(far.velocity, Vec3(0));
    EXPECT_EQ(far.gameObject().position(), centre + Vec3(20, 0, 0));
}

TEST_F(RigidbodyTest, AnExplosionImpulseFadesWithDistanceAndTheUpwardsModifierLifts) {
    Rigidbody& rb = Body({2, 0, 0}, false);
    // An impulse changes the velocity at once, so no step is needed before reading it.
    rb.AddExplosionForce(100, Vec3(0), 10, 0, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity.x, 80, 1e-3f);  // 100 x (1 - 2/10), mass 1
    EXPECT_EQ(rb.velocity.y, 0);
    // Clears the first blast's 80, so that the next check sees the second one alone.
    rb.velocity = Vec3(0);
    rb.AddExplosionForce(100, Vec3(0), 10, 2, ForceMode::Impulse);
    EXPECT_GT(rb.velocity.y, 0);
    EXPECT_NEAR(rb.velocity.x, rb.velocity.y, 1e-3f);  // from (0, -2, 0) towards (2, 0, 0)
}

TEST_F(RigidbodyTest, TorqueSpinsABodyAboutItsAxis) {
    Rigidbody& rb = Body({0, 0, 0}, false);
    rb.AddTorque({0, 500, 0});
    Steps(1);
    EXPECT_GT(rb.angularVelocity.y, 1);
    EXPECT_NEAR(rb.angularVelocity.x, 0, 1e-4f);
    EXPECT_NEAR(rb.angularVelocity.z, 0, 1e-4f);
    Steps(1);
    const Vec3 forward = rb.gameObject().forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // Forward starts as (0, 0, 1), so a z below 0.99 means a turn of more than about 8 degrees.
    EXPECT_LT(forward.z, 0.99f);  // it has turned about y
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsObjectAndIgnoresForces) {
    Rigidbody& rb = Body({0, 5, 0});
    rb.isKinematic = true;
    rb.AddForce({100, 0, 0});
    Steps(10);
    EXPECT_EQ(rb.gameObject().position(), Vec3(0, 5, 0));
    // Gravity was on all along, so the fall that follows shows that only the kinematic flag had
    // held the body.
    rb.isKinematic = false;
    Steps(10);
    EXPECT_LT(rb.gameObject().position().y, 5);
}

TEST_F(RigidbodyTest, MovingTheObjectByHandTeleportsTheBody) {
    Rigidbody& rb = Body({0, 0, 0}, false);
    rb.velocity = {1, 0, 0};
    Steps(1);
    // The jump is not taken for motion: the velocity stays 1, and the next step adds 1 x 0.02 to
    // the new place, giving 10.02.
    rb.gameObject().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_NEAR(rb.gameObject().position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb.velocity.x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, ATriggerOnAFallingBodyReportsWhatItFallsInto) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, true);
    TestSupport::EnterLog& log = Log(zone);
    // Made without the box, so the trigger sphere is the only collider on the body.
    Rigidbody& rb = Body({0, 3, 0}, true, false);
    rb.gameObject().AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
    rb.gameObject().SetName("Faller");
    Steps(50);
    // Comparing the whole list also proves that staying inside the zone for several steps adds no
    // further enters.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"Faller"}));
    EXPECT_LT(rb.gameObject().position().y, 0);  // a trigger stops nothing
}

}  // namespace

namespace {

TEST_F(RigidbodyTest, ABodysSolidColliderFallingThroughATriggerIsReportedOnceToBoth) {
    GameObject& zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, true);
    TestSupport::EnterLog& zoneLog = Log(zone);
    Rigidbody& rb = Body({0, 3, 0});
    rb.gameObject().SetName("Crate");
    TestSupport::EnterLog& crateLog = Log(rb.gameObject());
    // In 1.2 seconds the crate falls about 7 units, from 3 to about -4, so it passes right through
    // the zone.
    Steps(60);
    EXPECT_EQ(zoneLog.seen, (std::vector<std::string>{"Crate"}));
    EXPECT_EQ(crateLog.seen, (std::vector<std::string>{"Zone"}));
    EXPECT_LT(rb.gameObject().position().y, -1);
}

TEST_F(RigidbodyTest, ABodysCollidersStandAloneWithoutItAndLeaveWithTheirObject) {
    Rigidbody& rb = Body({0, 0, 0}, false);
    GameObject& o = rb.gameObject();
    o.AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
    EXPECT_EQ(physics.bodyCount(), 1);
    // The two are the box from Body and the trigger sphere.
    EXPECT_EQ(physics.colliderCount(), 2);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 0, -5), Vec3(0, 0, 1), 10, hit));
    // Disabling the body takes away only the body. The ray below still hits the object, because
    // its colliders remain in the world by themselves.
    rb.SetEnabled(false);
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_TRUE(Physics::Raycast(Vec3(0, 0, -5), Vec3(0, 0, 1), 10, hit));
    EXPECT_EQ(hit.gameObject, &o);
    // Enabled again so that destroying the object has to remove a live body along with the
    // colliders.
    rb.SetEnabled(true);
    Steps(1);
    world().Destroy(o);
    Steps(1);
    EXPECT_EQ(physics.bodyCount(), 0);
    EXPECT_EQ(physics.colliderCount(), 0);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 0, -5), Vec3(0, 0, 1), 10, hit));
}

}  // namespace
