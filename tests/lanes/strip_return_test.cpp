/*
 * Carries the character on a moving log into a trigger beyond the lanes and checks whether it is
 * taken off and put back. The log moves by having its position set, and frames must run after that
 * for the contact to be noticed. The same path is run twice, with only invulnerability changed.
 */
#include <gtest/gtest.h>

#include "lanes/dun_strip_return.h"
#include "lanes/lanes_fixture.h"
#include "platform/physics/collider.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

class StripReturnTest : public LanesTest::LanesFixture {};

TEST_F(StripReturnTest, ARiderCarriedPastTheOuterEdgeIsPutBackOnlyWhenNothingCanKillIt) {
    for (const bool invulnerable : {true, false}) {
        SCOPED_TRACE(invulnerable);
        Load();
        DunPlayer& hopper = Hopper();
        hopper.isInvulnerable = invulnerable;
        hopper.gameObject().AddComponent<SphereCollider>([](SphereCollider& c) {
            c.isTrigger = true;
            c.radius = 0.12f;
        });
        GameObject& edge = world().CreateObject("Beyond");
        // The box is 0.5 deep around z 5.7, so it begins at 5.45. A rider at 4.8 with radius 0.12
        // is clear of it, and at 5.6 it is inside.
        edge.SetPosition(Vec3(0, 0, 5.7f));
        edge.AddComponent<BoxCollider>([](BoxCollider& c) {
            c.isTrigger = true;
            c.size = Vec3(3, 2, 0.5f);
        });
        edge.AddComponent<DunStripReturn>();
        GameObject& log = world().CreateObject("Log");
        log.SetPosition(Vec3(1, 0, 4.8f));
        hopper.AttachToThis(log.ref());
        Frames(2);
        log.SetPosition(Vec3(1, 0, 5.6f));
        Frames(3);
        if (invulnerable) {
            EXPECT_EQ(hopper.gameObject().parent(), nullptr);
            EXPECT_EQ(hopper.gameObject().position(), Vec3(1, 0, 4));
        } else {
            // A character that can die is left on its carrier.
            EXPECT_EQ(hopper.gameObject().parent(), &log);
        }
    }
}

}  // namespace
