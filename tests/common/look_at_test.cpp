/*
 * Checks that a look-at component turns its object towards a tagged object, a referenced object or
 * a plain point, or exactly away from the target. Positions are set before the component is added,
 * because the direction is taken at that moment. Moving the target afterwards shows which objects
 * keep following it.
 */
#include <gtest/gtest.h>

#include "common/look_at.h"
#include "helpers/engine_fixture.h"

using namespace Platform;

namespace {

class LookAtTest : public TestSupport::EngineFixture {};

TEST_F(LookAtTest, TurnsTowardsOrExactlyAwayFromTheTaggedObjectKeepingUpAsUp) {
    GameObject& camera = world().CreateObject("Camera");
    camera.SetTag(Name("MainCamera"));
    camera.SetPosition(Vec3(0, 10, -10));
    for (bool away : {false, true}) {
        GameObject& label = world().CreateObject("Label");
        label.SetPosition(Vec3(3, 0, 2));
        label.AddComponent<Vexmoor::VexLookAt>([&](Vexmoor::VexLookAt& l) { l.lookAwayFromTarget = away; });
        const Vec3 toCamera = glm::normalize(camera.position() - label.position());
        // The dot product of two unit vectors is 1 when they agree and -1 when they are opposite.
        // No frame has run, so the turn has to happen while the component is being added.
        EXPECT_NEAR(glm::dot(label.forward(), toCamera), away ? -1.0f : 1.0f, 1e-4f);
        EXPECT_NEAR(label.right().y, 0.0f, 1e-4f);  // no roll
        EXPECT_GT(label.up().y, 0.0f);
    }
}

TEST_F(LookAtTest, FollowsAMovingTargetOnlyWhenAskedAndFacesAPointWithoutOne) {
    GameObject& target = world().CreateObject("Target");
    target.SetPosition(Vec3(0, 0, 5));
    GameObject& follower = world().CreateObject("Follower");
    follower.AddComponent<Vexmoor::VexLookAt>([&](Vexmoor::VexLookAt& l) {
        l.lookAtObject = target.ref();
        l.alwaysLookAtTarget = true;
    });
    GameObject& once = world().CreateObject("Once");
    once.AddComponent<Vexmoor::VexLookAt>([&](Vexmoor::VexLookAt& l) { l.lookAtObject = target.ref(); });
    GameObject& pointed = world().CreateObject("Pointed");
    pointed.SetPosition(Vec3(0, 0, 4));
    pointed.AddComponent<Vexmoor::VexLookAt>([](Vexmoor::VexLookAt& l) { l.lookAtTag = ""; });
    // Moved after all three have turned: the follower must swing to +x, while the other two keep
    // their first direction.
    target.SetPosition(Vec3(5, 0, 0));
    Frames(1);
    EXPECT_NEAR(follower.forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(once.forward().z, 1.0f, 1e-4f);
    EXPECT_NEAR(pointed.forward().z, -1.0f, 1e-4f);  // towards (0, 0, 0)
}

}  // namespace
