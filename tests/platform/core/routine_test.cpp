/*
 * Checks when routines started on a component run, wait, get cut off and let go of what they hold.
 * Each test puts a Stepper on a new object, starts some of its routines, moves the engine on by
 * frames or seconds, and compares the numbers pushed into `steps` with the expected order. That
 * vector is the one record the routines share, so it also shows how they interleave. The tests
 * about stopping look at the scheduler's running count instead, and one at the use count of a
 * shared_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

// Records the steps of its routines as they run.
class Stepper : public Component {
    POCKET_COMPONENT(Stepper)
public:
    std::vector<int> steps;
    std::shared_ptr<int> alive;  // counts frames holding it: shows frames are freed when cut off

    Routine GameWait(float s) {
        steps.push_back(1);
        co_await WaitForSeconds(s);
        steps.push_back(2);
    }
    Routine RealWait(float s) {
        steps.push_back(10);
        co_await WaitForSecondsRealtime(s);
        steps.push_back(20);
    }
    Routine Inner() {
        steps.push_back(100);
        co_await NextFrame();
        steps.push_back(101);
    }
    Routine Outer() {
        // This local lives in the coroutine frame, so the use count stays one higher until the
        // frame is destroyed.
        std::shared_ptr<int> held = alive;
        steps.push_back(99);
        co_await Inner();
        steps.push_back(102);
        co_await WaitForSeconds(10);
        steps.push_back(103);
    }
    // Has no wait, so it is finished by the time the call that starts it returns.
    Routine Counted(int n) {
        steps.push_back(n);
        co_return;
    }
    Routine EndOfFrameStep() {
        co_await EndOfFrame();
        steps.push_back(7);
    }
    Routine PhysicsStep() {
        co_await NextPhysicsStep();
        steps.push_back(8);
    }
    static void Describe(ClassBuilder<Stepper>& b) {
        // Gives the names that StartRoutine and StopRoutine take in the tests below.
        b.Op("GameWait", &Stepper::GameWait);
        b.Op("Counted", &Stepper::Counted);
    }
};

class RoutineTest : public TestSupport::EngineFixture {
protected:
    Stepper& MakeStepper() { return world().CreateObject("S").AddComponent<Stepper>(); }
};

TEST_F(RoutineTest, FirstStepRunsAtOnce) {
    Stepper& s = MakeStepper();
    s.StartRoutine(s.GameWait(1));
    EXPECT_EQ(s.steps, (std::vector<int>{1}));
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    Stepper& s = MakeStepper();
    s.StartRoutine(s.GameWait(0.5f));
    s.StartRoutine(s.RealWait(0.5f));
    // Both routines have already run up to their waits, which is why 1 and 10 come first. The
    // second that passes now counts only for the real-time wait.
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(s.steps, (std::vector<int>{1, 10, 20}));
    Time::SetTimeScale(1);
    Seconds(0.6f);
    EXPECT_EQ(s.steps, (std::vector<int>{1, 10, 20, 2}));
}

TEST_F(RoutineTest, GameSecondsWaitEndsOnTheFrameTimeIsReached) {
    Stepper& s = MakeStepper();
    s.StartRoutine(s.GameWait(0.1f));
    // Frames last 1/60 s, so the sixth brings the total to 0.1 s; the wait must end on that frame,
    // not on the one after.
    Frames(5);  // 0.0833 s
    EXPECT_EQ(s.steps.size(), 1u);
    Frames(1);  // 0.1 s
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Stepper& s = MakeStepper();
    s.StartRoutine(s.Outer());
    // Outer runs into Inner within the start call, and both stop at Inner's NextFrame.
    EXPECT_EQ(s.steps, (std::vector<int>{99, 100}));
    Frames(1);
    // One frame resumes Inner, and Outer goes on in that same frame until its 10 second wait, so
    // 103 is missing.
    EXPECT_EQ(s.steps, (std::vector<int>{99, 100, 101, 102}));
}

TEST_F(RoutineTest, StartByNameTakesOneArgument) {
    Stepper& s = MakeStepper();
    EXPECT_TRUE(s.StartRoutine(Name("Counted"), Arg(7.9f)));  // float to int truncates
    // An unknown name is reported by the result and adds no step.
    EXPECT_FALSE(s.StartRoutine(Name("NoSuchRoutine")));
    EXPECT_EQ(s.steps, (std::vector<int>{7}));
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
    Stepper& s = MakeStepper();
    s.StartRoutine(s.EndOfFrameStep());
    s.StartRoutine(s.PhysicsStep());
    engine.Step(0.01f);  // no physics step yet (0.02 s each)
    EXPECT_EQ(s.steps, (std::vector<int>{7}));
    // The two steps add up to 0.02 s, enough for one physics step.
    engine.Step(0.01f);
    EXPECT_EQ(s.steps, (std::vector<int>{7, 8}));
}

// Cutting a routine off mid-wait frees its frame and those of the routines it awaits.
TEST_F(RoutineTest, RoutinesEndWithTheirObject) {
    struct Case {
        const char* how;
        void (*cut)(Engine&, GameObject&);
    };
    const Case cases[] = {
        {"destroyed", [](Engine& e, GameObject& o) { e.world().Destroy(o); }},
        {"deactivated", [](Engine&, GameObject& o) { o.SetActive(false); }},
        {"scene unloaded", [](Engine& e, GameObject&) { e.world().UnloadSceneObjects(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject& o = world().CreateObject("S");
        Stepper& s = o.AddComponent<Stepper>();
        auto token = std::make_shared<int>(0);
        s.alive = token;
        s.StartRoutine(s.Outer());
        EXPECT_EQ(token.use_count(), 3);  // the test, the field and the routine's frame
        c.cut(engine, o);
        // Gives a cut that is completed during the frame time to take effect before the counts are
        // read.
        Frames(1);
        EXPECT_EQ(engine.routines().RunningCount(), 0);
        // At most 2, not exactly 2: the test's token always remains, while the component's field
        // counts only as long as the component exists, as it does after a mere deactivation.
        EXPECT_LE(token.use_count(), 2);  // the routine's frame let go of its copy
    }
}

TEST_F(RoutineTest, StopByName) {
    Stepper& s = MakeStepper();
    s.StartRoutine(Name("GameWait"), Arg(1.0f));
    // Runs under a name of its own, so stopping "GameWait" leaves it as the one still running.
    s.StartRoutine(s.RealWait(1), Name("Other"));
    s.StopRoutine(Name("GameWait"));
    EXPECT_EQ(engine.routines().RunningCount(), 1);
    s.StopAllRoutines();
    EXPECT_EQ(engine.routines().RunningCount(), 0);
}

}  // namespace
