/*
 * Pins down the life of objects and components: the order of hooks, destruction, references,
 * lookup, scene changes and structure stamps. Recorder writes its hooks to the global g_events,
 * and tests compare that list after calls or frames. Much of the behaviour depends on when things
 * happen: Awake and OnEnable run during creation or activation, Start waits for the first frame,
 * and a destroyed object stays until the frame ends or FlushDestroyed is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"

using namespace Platform;

namespace {

// Shared by all recorders so that the order between different objects can be seen; the fixture's
// constructor empties it for each test.
std::vector<std::string> g_events;

// Writes each hook it sees to g_events as "name:Hook".
class Recorder : public Component {
    POCKET_COMPONENT(Recorder)
public:
    std::string label = "r";
    int updates = 0;
    void Awake() override { g_events.push_back(label + ":Awake"); }
    void OnEnable() override { g_events.push_back(label + ":OnEnable"); }
    void OnDisable() override { g_events.push_back(label + ":OnDisable"); }
    void Start() override { g_events.push_back(label + ":Start"); }
    // Counted instead of logged, so that frames do not fill g_events with entries between the
    // hooks.
    void Update() override { ++updates; }
    void OnDestroy() override { g_events.push_back(label + ":OnDestroy"); }
    static void Describe(ClassBuilder<Recorder>& b) {
        b.Field("label", &Recorder::label);
        b.Field("updates", &Recorder::updates);
    }
};

// Global so that a test can read what Seeker found without holding on to the component.
ObjectRef seenByStart;

// Looks for an object made after its own at Start.
class Seeker : public Component {
    POCKET_COMPONENT(Seeker)
public:
    void Start() override { seenByStart = World::Current().FindWithTag(Name("Late")); }
    static void Describe(ClassBuilder<Seeker>&) {}
};

class ObjectTest : public TestSupport::EngineFixture {
protected:
    ObjectTest() { g_events.clear(); }
    Recorder& Make(const char* label, GameObject* parent = nullptr) {
        // The label is set in the builder, which runs before Awake, so even the first recorded
        // event carries it.
        return world().CreateObject(label, parent).AddComponent<Recorder>([&](Recorder& r) { r.label = label; });
    }
};

// A class deriving from a described component without describing itself.
class QuietRecorder : public Recorder {};

TEST_F(ObjectTest, GetComponentFindsByClassOrBaseAndKeepsItsAnswersApartPerClass) {
    GameObject& plain = world().CreateObject("Plain");
    Recorder& recorder = plain.AddComponent<Recorder>();
    GameObject& quiet = world().CreateObject("Quiet");
    // This class has no POCKET_COMPONENT of its own, yet lookups must tell it from Recorder while
    // still finding it by its base.
    QuietRecorder& quietRecorder = quiet.AddComponent<QuietRecorder>();
    // Asked twice each, so the second answer comes from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(plain.GetComponent<Recorder>(), &recorder);
        EXPECT_EQ(plain.GetComponent<Component>(), &recorder);
        EXPECT_EQ(plain.GetComponent<Seeker>(), nullptr);
        EXPECT_EQ(plain.GetComponent<QuietRecorder>(), nullptr) << "a recorder is not a quiet one";
        EXPECT_EQ(quiet.GetComponent<QuietRecorder>(), &quietRecorder);
        EXPECT_EQ(quiet.GetComponent<Recorder>(), &quietRecorder);
    }
}

TEST_F(ObjectTest, DestroyedObjectsEqualNoneAfterTheEndOfTheFrame) {
    GameObject& o = world().CreateObject("Doomed");
    GameObject& child = world().CreateObject("Child", &o);
    const ObjectRef ref(&o), childRef(&child);
    const int before = world().liveObjects();
    // Only marks the object; the child is not named but goes with it, which is why the count drops
    // by 2.
    world().Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    Frames(1);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(world().liveObjects(), before - 2);
    // A new object in the freed slot is not mistaken for the old one.
    GameObject& reused = world().CreateObject("New");
    EXPECT_FALSE(ref == ObjectRef(&reused));
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(ObjectTest, DelayedDestroyWaitsGameTime) {
    GameObject& o = world().CreateObject("Later");
    const ObjectRef ref(&o);
    world().Destroy(o, 0.5f);
    // 0.4 s is short of the delay of 0.5 s; the next 0.2 s bring the total to 0.6 s and past it.
    Seconds(0.4f);
    EXPECT_TRUE(ref);
    Seconds(0.2f);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(ObjectTest, HooksRunInOrderAndStartAfterEveryObjectOfTheSceneExists) {
    SceneRegistry::Register("HookOrder", [](SceneContext& scene) {
        // Made first but looks for the object made last. Had Start run straight after creation, it
        // would find nothing.
        scene.world.CreateObject("First").AddComponent<Seeker>();
        scene.world.CreateObject("A").AddComponent<Recorder>([](Recorder& r) { r.label = "a"; });
        scene.world.CreateObject("Last").SetTag(Name("Late"));
    });
    ASSERT_TRUE(engine.LoadSceneNow("HookOrder"));
    // Awake waits for the builder to set the fields: the label is already "a".
    EXPECT_EQ(g_events, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Frames(1);
    EXPECT_TRUE(seenByStart);
    EXPECT_EQ(g_events.back(), "a:Start");
    // The first Update falls in the same frame as Start.
    EXPECT_EQ(world().FindObjectOfType<Recorder>()->updates, 1);
}

TEST_F(ObjectTest, DeactivationDisablesChildrenAndStopsTheirUpdates) {
    Recorder& parent = Make("p");
    Recorder& child = Make("c", &parent.gameObject());
    Frames(1);
    // Drops the hooks from creation, so that only those caused by the deactivation are compared.
    g_events.clear();
    parent.gameObject().SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"p:OnDisable", "c:OnDisable"}));
    // The child itself was never switched off; it is inactive only through its parent.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    Frames(2);
    // Still the one update from before the deactivation: the two frames in between added none.
    EXPECT_EQ(child.updates, 1);
    parent.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(child.updates, 2);
}

TEST_F(ObjectTest, ObjectFirstActivatedLateIsAwokenThen) {
    GameObject& o = world().CreateObject("Hidden");
    o.SetActive(false);
    o.AddComponent<Recorder>([](Recorder& r) { r.label = "h"; });
    // Adding a component to an inactive object runs no hook at all; Awake is put off until the
    // first activation.
    EXPECT_TRUE(g_events.empty());
    o.SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
}

TEST_F(ObjectTest, ChildLookupByPathAndTransformsFollowParents) {
    GameObject& root = world().CreateObject("Base");
    GameObject& texts = world().CreateObject("Texts", &root);
    GameObject& score = world().CreateObject("TextScore", &texts);
    // The path starts below the object itself, whereas the world's Find below begins with the name
    // of the root object.
    EXPECT_EQ(root.Find("Texts/TextScore"), &score);
    EXPECT_EQ(root.Find("Texts/Missing"), nullptr);
    EXPECT_EQ(world().Find("Base/Texts/TextScore"), &score);
    root.SetPosition({10, 0, 0});
    root.SetEulerAngles({0, 90, 0});
    score.SetLocalPosition({0, 0, 1});
    // A turn of 90 degrees about y takes the local +z to the world's +x, so the offset of 1 ends
    // at 10 + 1 = 11, through a parent in between that has no offset of its own.
    const Vec3 p = score.position();
    EXPECT_NEAR(p.x, 11, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
}

TEST_F(ObjectTest, FindByTagAndTypeSeeOnlyActiveSceneAndPersistentObjects) {
    GameObject& a = world().CreateObject("A");
    a.SetTag(Name("Enemy"));
    GameObject& b = world().CreateObject("B");
    b.SetTag(Name("Enemy"));
    GameObject& t = world().CreateTemplate("T");
    t.SetTag(Name("Enemy"));
    t.AddComponent<Recorder>();
    EXPECT_EQ(world().FindGameObjectsWithTag(Name("Enemy")).size(), 2u);
    b.SetActive(false);
    EXPECT_EQ(world().FindGameObjectsWithTag(Name("Enemy")).size(), 1u);
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), nullptr);  // templates are not in play
    world().Destroy(a);
    Frames(1);
    // One enemy is inactive, one destroyed, and the template still bears the tag but is not
    // searched.
    EXPECT_EQ(world().FindWithTag(Name("Enemy")), nullptr);
}

TEST_F(ObjectTest, PersistentObjectsSurviveASceneLoad) {
    SceneRegistry::Register("Empty", [](SceneContext&) {});
    GameObject& keeper = world().CreateObject("Keeper");
    world().CreateObject("KeeperChild", &keeper);
    // Marking the root is enough: its child must come through the load as well.
    world().DontDestroyOnLoad(keeper);
    GameObject& other = world().CreateObject("Other");
    const ObjectRef keeperRef(&keeper), otherRef(&other);
    engine.LoadScene("Empty");
    // The checks wait for a frame after LoadScene; tests that need the scene at once use
    // LoadSceneNow.
    Frames(1);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(keeper.Find("KeeperChild"));
    EXPECT_TRUE(otherRef == nullptr);
    EXPECT_EQ(engine.activeScene(), "Empty");
}

TEST_F(ObjectTest, UnknownSceneWritesAnErrorAndTheSceneGoesOn) {
    SceneRegistry::Register("Here", [](SceneContext& s) { s.world.CreateObject("Stay"); });
    ASSERT_TRUE(engine.LoadSceneNow("Here"));
    // An unknown name is refused at the call, and the frame that follows must not unload the
    // current scene.
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    Frames(1);
    EXPECT_EQ(engine.activeScene(), "Here");
    EXPECT_TRUE(world().Find("Stay"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(ObjectTest, UpdateRunsEveryFrameAtTimeScaleZero) {
    Recorder& r = Make("u");
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(r.updates, 3);
    // Exactly zero, as each step adds its length times a scale of 0, while unscaled time goes on.
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_GT(Time::unscaledTime(), 0.0);
}

// Objects freed while their Start is still pending must drop out of the start queue, also after
// a scene unload has compacted it, and the others must still start.
TEST_F(ObjectTest, ObjectsFreedBeforeTheirFirstFrameNeverStartAndTheOthersDo) {
    Make("gone");
    GameObject& keptA = Make("keptA").gameObject();
    GameObject& keptB = Make("keptB").gameObject();
    world().DontDestroyOnLoad(keptA);
    world().DontDestroyOnLoad(keptB);
    world().UnloadSceneObjects();  // frees "gone" while its start is pending
    // Joins the start queue after the unload has changed it, so the test covers an entry added
    // behind the removed one.
    Make("spare");
    world().Destroy(keptB);
    // Frees the object without running a frame, as a frame would also run the pending Starts.
    world().FlushDestroyed();
    g_events.clear();
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"keptA:Start", "spare:Start"}));
}

TEST_F(ObjectTest, AReferenceKeptFromAnEarlierWorldFindsNothingInANewOne) {
    // Declared outside the block so that it outlives the engine it pointed into.
    Ref<Recorder> kept;
    {
        Engine earlier;
        kept = &earlier.world().CreateObject("Old").AddComponent<Recorder>();
        ASSERT_TRUE(kept);
    }
    Engine later;
    GameObject& o = later.world().CreateObject("New");  // the same first slot as "Old" had
    // The new object in that slot has a Recorder too, so a reference that went by slot and type
    // alone would wrongly find it.
    o.AddComponent<Recorder>();
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(ObjectTest, EveryChangeOfStructureStampsTheObjectsAboveItAndNothingElse) {
    GameObject& root = world().CreateObject("Root");
    GameObject& middle = world().CreateObject("Middle", &root);
    GameObject& leaf = world().CreateObject("Leaf", &middle);
    Recorder& switched = leaf.AddComponent<Recorder>();
    GameObject& elsewhere = world().CreateObject("Elsewhere");
    GameObject& moved = world().CreateObject("Moved", &elsewhere);
    const GameObject& copied = world().CreateTemplate("Copied");
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases run in order on the same objects and build on each other: switching on needs the
    // earlier switching off, moving out needs the moving in, and the freed child 0 is the one made
    // by the first case.
    const std::vector<Case> cases = {
        {"a child made", [&] { world().CreateObject("New", &leaf); }},
        {"a copy made under it", [&] { world().Instantiate(copied, &leaf); }},
        {"a component added", [&] { leaf.AddComponent<Recorder>(); }},
        {"a component switched off", [&] { switched.SetEnabled(false); }},
        {"a component switched on", [&] { switched.SetEnabled(true); }},
        {"an object switched off", [&] { leaf.SetActive(false); }},
        {"an object switched on", [&] { leaf.SetActive(true); }},
        {"an object moved in", [&] { moved.SetParent(&leaf); }},
        {"an object moved out", [&] { moved.SetParent(&elsewhere); }},
        {"a child freed", [&] {
             world().Destroy(*leaf.GetChild(0));
             // Frees the child at once; Destroy alone would leave it in place until the end of the
             // frame.
             world().FlushDestroyed();
         }},
    };
    for (const Case& c : cases) {
        // Marks the present moment: a later change must stamp above this value, and anything
        // untouched stays at or below it. Sealing anew for each case keeps earlier changes from
        // counting.
        const std::uint64_t sealed = GameObject::SealStructure();
        leaf.SetLocalPosition(Vec3(1, 2, 3));  // a move is not a change of structure
        EXPECT_LE(root.structureStamp(), sealed) << c.change;
        c.apply();
        // The changed object carries the stamp as well as its ancestors, so a reader can check the
        // root alone to learn whether anything below it changed.
        EXPECT_GT(leaf.structureStamp(), sealed) << c.change;
        EXPECT_GT(middle.structureStamp(), sealed) << c.change;
        EXPECT_GT(root.structureStamp(), sealed) << c.change;
        // Elsewhere is the other end of both moves, losing the child in one and getting it back in
        // the other, so only those two cases may stamp it.
        const bool movedAway = std::string(c.change).starts_with("an object moved");
        EXPECT_EQ(elsewhere.structureStamp() > sealed, movedAway) << c.change;
    }
}

}  // namespace
