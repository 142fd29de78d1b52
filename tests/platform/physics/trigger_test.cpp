/*
 * Checks when trigger enters are delivered, and to whom, as colliders move, scale, switch off, die
 * or come from templates. Tests place objects, attach an EnterLog to those whose enters matter,
 * advance the world with Steps and compare the names heard. Vanisher and DiesOnTouch remove their
 * own objects at awkward moments, before the simulation and during delivery. An enter needs at
 * least one trigger in the pair, and it comes once per contact until the two part.
 */
#include <gtest/gtest.h>

#include "helpers/physics_fixture.h"

using namespace Platform;
using TestSupport::EnterLog;

namespace {

using Strings = std::vector<std::string>;

// Once armed, destroys or deactivates its object in the next physics step, before the
// simulation runs (FixedUpdate comes first).
class Vanisher : public Component {
    POCKET_COMPONENT(Vanisher)
public:
    // Stays false while the scene is set up, so the test chooses the step in which the object
    // goes.
    bool armed = false;
    bool deactivate = false;
    void FixedUpdate() override {
        if (!armed) return;
        if (deactivate)
            gameObject().SetActive(false);
        else
            World::Current().Destroy(gameObject());
    }
    static void Describe(ClassBuilder<Vanisher>&) {}
};

// Destroys its own object when its trigger volume is entered, counting the touches in `touches`
// (which outlives the object).
class DiesOnTouch : public Component {
    POCKET_COMPONENT(DiesOnTouch)
public:
    // Must be set before the first enter, as it is used without a null check. The counter belongs
    // to the test.
    int* touches = nullptr;
    void OnTriggerEnter(GameObject&) override {
        ++*touches;
        World::Current().Destroy(gameObject());
    }
    static void Describe(ClassBuilder<DiesOnTouch>&) {}
};

class TriggerTest : public TestSupport::PhysicsFixture {};

TEST_F(TriggerTest, AContactFiresOnceAtEntryAndAgainOnlyAfterLeaving) {
    // Sphere makes a trigger of radius 0.5 unless told otherwise, whereas Box makes a solid one.
    GameObject& mover = Sphere("Mover", {-3, 0, 0});
    GameObject& wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
    EnterLog& moverLog = Log(mover);
    EnterLog& wallLog = Log(wall);
    // The wall reaches x = 0.5 and the sphere's radius is 0.5, so they overlap while |x| < 1. The
    // mover enters at -0.8, stays in up to 0.9, leaves at 3 and enters again at 0.2.
    const float xs[] = {-3, -0.8f, -0.5f, 0, 0.5f, 0.9f, 3, 0.2f, 0.1f};
    // Running totals: enters heard so far after each position.
    const std::size_t expectedAfter[] = {0, 1, 1, 1, 1, 1, 1, 2, 2};
    for (std::size_t i = 0; i < std::size(xs); ++i) {
        mover.SetPosition({xs[i], 0, 0});
        Steps(1);
        EXPECT_EQ(moverLog.seen.size(), expectedAfter[i]) << "at x = " << xs[i];
    }
    EXPECT_EQ(moverLog.seen, (Strings{"Wall", "Wall"}));
    EXPECT_EQ(wallLog.seen, (Strings{"Mover", "Mover"}));
}

TEST_F(TriggerTest, OverlapsAreExactNotByBounds) {
    GameObject& a = Sphere("A", {0, 0, 0});
    // The first call attaches the log, which must happen before the steps. Calling Log again on
    // the same object gives back the log that has been listening.
    Log(a);
    // Bounds overlap at the corner, the spheres do not (distance 1.27 > 1).
    Sphere("B", {0.9f, 0.9f, 0});
    Sphere("C", {0.99f, 0, 0});
    Steps(2);
    EXPECT_EQ(Log(a).seen, (Strings{"C"}));
}

TEST_F(TriggerTest, TwoSolidCollidersReportNothingButATriggerNeedsNoRigidbody) {
    GameObject& a = Box("SolidA", {0, 0, 0}, {1, 1, 1});
    Box("SolidB", {0.5f, 0, 0}, {1, 1, 1});
    // Spans x from -1 to 0: it overlaps SolidA, which starts at -0.5, but only meets SolidB's face
    // at x = 0, and that is no contact.
    GameObject& t = Box("Trigger", {-0.5f, 0, 0}, {1, 1, 1}, true);
    Log(a);
    Log(t);
    Steps(2);
    EXPECT_EQ(Log(a).seen, (Strings{"Trigger"}));
    EXPECT_EQ(Log(t).seen, (Strings{"SolidA"}));
}

TEST_F(TriggerTest, ScaleAndParentsShapeTheVolume) {
    GameObject& parent = world().CreateObject("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale(Vec3(4));
    GameObject& child = world().CreateObject("Child", &parent);
    child.SetLocalPosition({0.5f, 0, 0});  // world x = 12
    child.AddComponent<SphereCollider>([](SphereCollider& c) {
        c.isTrigger = true;
        c.radius = 0.25f;  // world radius 1
    });
    Sphere("Near", {13.4f, 0, 0});                   // 1.4 away: touches radius 1 + 0.5
    GameObject& far = Sphere("Far", {12, 0, 1.6f});  // 1.6 away: does not
    Log(child);
    Log(far);
    Steps(1);
    EXPECT_EQ(Log(child).seen, (Strings{"Near"}));
    EXPECT_TRUE(Log(far).seen.empty());

    // The child lands at (12, 0, 2), which is 0.4 from Far, although neither of the two was moved
    // itself.
    parent.SetPosition({10, 0, 2});  // the child follows its parent
    Steps(1);
    EXPECT_EQ(Log(far).seen, (Strings{"Child"}));
}

TEST_F(TriggerTest, AStillColliderFollowsEveryChangeAboveIt) {
    // The child's own transform is never set after its first step: each change comes from above.
    const struct {
        const char* change;
        // The child starts at x = -2. Moving the grandparent by 4 or turning it by 180 degrees
        // gives 2, and scaling the parent gives -2.5 + 0.5 x 9 = 2. Under elsewhere, the child
        // keeps its local 0.5, so 1.5 + 0.5 = 2.
        void (*apply)(GameObject& grandparent, GameObject& parent, GameObject& child, GameObject& elsewhere);
    } cases[] = {
        {"grandparent moved", [](GameObject& g, GameObject&, GameObject&, GameObject&) { g.SetPosition({4, 0, 0}); }},
        {"grandparent turned",
         [](GameObject& g, GameObject&, GameObject&, GameObject&) { g.SetLocalEulerAngles({0, 180, 0}); }},
        {"parent scaled", [](GameObject&, GameObject& p, GameObject&, GameObject&) { p.SetLocalScale(Vec3(9)); }},
        {"moved under another parent",
         [](GameObject&, GameObject&, GameObject& c, GameObject& e) { c.SetParent(&e, false); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.change);
        GameObject& grandparent = world().CreateObject("Grandparent");
        GameObject& parent = world().CreateObject("Parent", &grandparent);
        parent.SetLocalPosition({-2.5f, 0, 0});
        GameObject& child = world().CreateObject("Child", &parent);
        child.SetLocalPosition({0.5f, 0, 0});  // world x = -2
        child.AddComponent<SphereCollider>([](SphereCollider& c) {
            c.isTrigger = true;
            c.radius = 0.25f;
        });
        GameObject& elsewhere = world().CreateObject("Elsewhere");
        elsewhere.SetPosition({1.5f, 0, 0});
        // Each change brings the child to x = 2 (or, scaled, over it): onto the target.
        GameObject& target = Sphere("Target", {2, 0, 0}, 0.2f);
        EnterLog& log = Log(target);
        // The second step runs with nothing changed, so the collider is already still when the
        // change comes from above.
        Steps(2);
        ASSERT_TRUE(log.seen.empty());
        row.apply(grandparent, parent, child, elsewhere);
        Steps(1);
        EXPECT_EQ(log.seen, (Strings{"Child"}));
        // The last row leaves the child under elsewhere, so both trees are destroyed. A child left
        // at x = 2 would be heard by the next row's target too early.
        world().Destroy(grandparent);
        world().Destroy(elsewhere);
        world().Destroy(target);
        Steps(1);
    }
}

TEST_F(TriggerTest, NoEnterForAnObjectDestroyedOrDeactivatedEarlierInTheFrame) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivated" : "destroyed");
        GameObject& other = Sphere("Other", {0, 0, 0});
        GameObject& gone = Sphere("Gone", {5, 0, 0});
        Vanisher& vanisher = gone.AddComponent<Vanisher>([&](Vanisher& v) { v.deactivate = deactivate; });
        EnterLog& otherLog = Log(other);
        EnterLog& goneLog = Log(gone);
        // Reads as null once the object is destroyed, so it can tell the two cases apart when the
        // plain reference may no longer be used.
        const ObjectRef goneRef(&gone);
        Steps(1);
        gone.SetPosition({0.5f, 0, 0});  // would touch in the next step
        vanisher.armed = true;
        Steps(1);
        EXPECT_TRUE(otherLog.seen.empty());
        // The log is a component of the object itself, so it can be read only when the object was
        // deactivated and still exists.
        if (deactivate) {
            EXPECT_TRUE(goneLog.seen.empty());
        }
        EXPECT_EQ(goneRef == nullptr, !deactivate);
        world().Destroy(other);
        // A deactivated object still exists and has to be removed by hand before the next round.
        if (GameObject* g = goneRef.Get()) world().Destroy(*g);
        Steps(1);
    }
}

TEST_F(TriggerTest, AnObjectDestroyedByAnEarlierEnterOfTheStepHearsNoMore) {
    int itemTouches = 0;
    // First and Second are each 0.6 from the item but 1.2 from each other, so the step has just
    // two contacts, both with the item.
    GameObject& item = Sphere("Item", {0, 0, 0});
    item.AddComponent<DiesOnTouch>([&](DiesOnTouch& d) { d.touches = &itemTouches; });
    GameObject& first = Sphere("First", {0.6f, 0, 0});
    GameObject& second = Sphere("Second", {-0.6f, 0, 0});
    Log(first);
    Log(second);
    Steps(1);
    EXPECT_EQ(itemTouches, 1);
    // Only the pair whose turn came first was delivered, to both of its sides.
    const std::size_t heard = Log(first).seen.size() + Log(second).seen.size();
    EXPECT_EQ(heard, 1u);
}

TEST_F(TriggerTest, BothSidesHearAContactEvenWhenTheFirstDestroysItself) {
    // Whichever side goes first destroys itself; the other still hears of the contact.
    int shotTouches = 0, rockTouches = 0;
    // A contact whose delivery has begun is finished for both sides, unlike the later contacts of
    // a destroyed object in the test above.
    Sphere("Shot", {0, 0, 0}).AddComponent<DiesOnTouch>([&](DiesOnTouch& d) { d.touches = &shotTouches; });
    Sphere("Rock", {0.5f, 0, 0}).AddComponent<DiesOnTouch>([&](DiesOnTouch& d) { d.touches = &rockTouches; });
    Steps(1);
    EXPECT_EQ(shotTouches, 1);
    EXPECT_EQ(rockTouches, 1);
}

TEST_F(TriggerTest, ACollidersContactsStartAnewWhenItIsEnabledAgain) {
    GameObject& a = Sphere("A", {0, 0, 0});
    Log(a);
    Sphere("B", {0.5f, 0, 0});
    Steps(2);
    a.GetComponent<SphereCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(physics.colliderCount(), 1);
    // Nothing has moved, yet the contact counts as new because disabling the collider ended the
    // old one.
    a.GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(Log(a).seen, (Strings{"B", "B"}));
}

TEST_F(TriggerTest, ThousandsOfCollidersMadeAndDestroyedInOneFrameComeAndGoCleanly) {
    GameObject& probe = Sphere("Probe", {0, 0, 0}, 0.5f);
    EnterLog& log = Log(probe);
    // The second round shows that the probe's contact was forgotten when the first crowd was
    // destroyed.
    for (int round = 0; round < 2; ++round) {
        std::vector<GameObject*> crowd;
        // Rows of 60 at a spacing of 1.2, wider than the diameter of 1, so neighbours do not
        // touch. Only number 0, at the origin, meets the probe.
        for (int i = 0; i < 3000; ++i) crowd.push_back(&Sphere("Crowd", {float(i % 60) * 1.2f, 0, float(i / 60) * 1.2f}, 0.5f));
        Steps(1);
        EXPECT_EQ(physics.colliderCount(), 3001);
        for (GameObject* o : crowd) world().Destroy(*o);
        Steps(1);
        EXPECT_EQ(physics.colliderCount(), 1);
    }
    // The probe met the one crowd member on top of it each time, as a new contact.
    EXPECT_EQ(log.seen, (Strings{"Crowd", "Crowd"}));
}

TEST_F(TriggerTest, TemplateCopiesJoinTheWorldAndLeaveItWhenDestroyed) {
    GameObject& tmpl = world().CreateTemplate("Coin");
    tmpl.AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
    Steps(1);
    // A template's collider takes no part in the world; only copies made by Instantiate do.
    EXPECT_EQ(physics.colliderCount(), 0);
    GameObject& player = Sphere("Player", {0, 0, 0});
    Log(player);
    GameObject& coin = world().Instantiate(tmpl, {0.5f, 0, 0}, Quat(1, 0, 0, 0));
    Steps(1);
    EXPECT_EQ(Log(player).seen, (Strings{"Coin"}));
    world().Destroy(coin);
    Steps(1);
    // The one collider left is the player's.
    EXPECT_EQ(physics.colliderCount(), 1);
}

}  // namespace
