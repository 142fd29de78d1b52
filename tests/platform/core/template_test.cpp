/*
 * Checks that instantiating a template makes a working copy: described fields are copied, and
 * references to objects inside the template are redirected to their counterparts in the copy,
 * while references to outside objects stay as they are. Gun and Marker supply the references to
 * follow, down to a child, up to the root's component, out of the template and inside a list. The
 * other tests read fields as text through the class description and check that copies leave no
 * objects behind.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

class Gun : public Component {
    POCKET_COMPONENT(Gun)
public:
    ObjectRef shotSource;            // a child of the unit
    ObjectRef target;                // outside the template
    std::vector<ObjectRef> extras;   // references inside a list
    int ammo = 3;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    // Lists the fields that copying and text reading work through; awakeCount is not described, as
    // it belongs to each instance's own life.
    static void Describe(ClassBuilder<Gun>& b) {
        b.Field("shotSource", &Gun::shotSource);
        b.Field("target", &Gun::target);
        b.Field("extras", &Gun::extras);
        b.Field("ammo", &Gun::ammo);
    }
};

class Marker : public Component {
    POCKET_COMPONENT(Marker)
public:
    Ref<Gun> owner;  // a component reference back to the root
    static void Describe(ClassBuilder<Marker>& b) { b.Field("owner", &Marker::owner); }
};

using TemplateTest = TestSupport::EngineFixture;

TEST_F(TemplateTest, CopiesRemapReferencesInsideTheTemplate) {
    GameObject& outside = world().CreateObject("Target");
    GameObject& unit = world().CreateTemplate("Unit");
    // Made as a child of the template, so it counts as inside it.
    GameObject& source = world().CreateObject("ShotSource", &unit);
    Gun& gun = unit.AddComponent<Gun>([&](Gun& g) {
        g.shotSource = &source;
        g.target = &outside;
        g.extras = {&source, &outside};
        // Differs from the default of 3, so a copy showing 7 must have taken it from the template.
        g.ammo = 7;
    });
    // Points from the child up to the root's component, so the copied Marker must find the copied
    // Gun, not this one.
    source.AddComponent<Marker>([&](Marker& m) { m.owner = Ref<Gun>(&gun); });
    EXPECT_EQ(gun.awakeCount, 0);  // templates are not in play

    GameObject& copy = world().Instantiate(unit, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
    Gun* copied = copy.GetComponent<Gun>();
    ASSERT_NE(copied, nullptr);
    GameObject* copiedSource = copy.Find("ShotSource");
    ASSERT_NE(copiedSource, nullptr);
    EXPECT_TRUE(copied->shotSource == ObjectRef(copiedSource));
    EXPECT_TRUE(copied->target == ObjectRef(&outside));
    EXPECT_TRUE(copied->extras[0] == ObjectRef(copiedSource));
    EXPECT_TRUE(copied->extras[1] == ObjectRef(&outside));
    EXPECT_EQ(copiedSource->GetComponent<Marker>()->owner.Get(), copied);
    EXPECT_EQ(copied->ammo, 7);
    EXPECT_EQ(copied->awakeCount, 1);  // Awake runs on the copy at once
    EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
    EXPECT_TRUE(gun.shotSource == ObjectRef(&source));  // the template is untouched
}

TEST_F(TemplateTest, FieldsReadAsText) {
    GameObject& o = world().CreateObject("G");
    Gun& g = o.AddComponent<Gun>([](Gun& x) { x.ammo = 12; });
    const FieldInfo* f = g.Class().FindField("ammo");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->toString(g, *f), "12");
    const FieldInfo* t = g.Class().FindField("target");
    // An unset reference has a text form of its own.
    EXPECT_EQ(t->toString(g, *t), "none");
}

TEST_F(TemplateTest, InstantiateAndDestroyManyKeepsCountsRight) {
    GameObject& unit = world().CreateTemplate("Unit");
    for (int i = 0; i < 9; ++i) world().CreateObject("Part", &unit);
    // Taken once the template and its nine parts exist, so only what the rounds leave behind can
    // change the count. Each round makes ten objects; leaking them all would add 500.
    const int base = world().liveObjects();
    for (int round = 0; round < 50; ++round) {
        GameObject& c = world().Instantiate(unit);
        world().Destroy(c);
        // Lets the destruction finish before the next round.
        Frames(1);
    }
    EXPECT_EQ(world().liveObjects(), base);
}

}  // namespace
