/*
 * Drives the shell's scene-level components through three small scenes registered here, checking
 * the timed entry, early entry, and what lives on after a load. The fixture advances game time in
 * steps, and a shared counter of target builds shows whether a scene was loaded once or twice.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "shell/app_enter.h"
#include "shell/dont_destroy.h"
#include "shell/restore_time_scale.h"
#include "shell/self_destruct.h"

using namespace Platform;

namespace {

// Scene builders are plain functions without state of their own, so the count has to live outside
// them.
int targetLoads = 0;

void BuildEntry(SceneContext& scene) {
    scene.world.CreateObject("Entry").AddComponent<Shell::AppEnter>([](Shell::AppEnter& e) { e.levelName = "ShellTestTarget"; });
}
void BuildTarget(SceneContext& scene) {
    ++targetLoads;
    scene.world.CreateObject("Target");
}
void BuildPersistent(SceneContext& scene) {
    scene.world.CreateObject("Keeper").AddComponent<Shell::DontDestroy>();
    scene.world.CreateObject("Fleeting").AddComponent<Shell::SelfDestruct>([](Shell::SelfDestruct& s) { s.selfdestruct_in = 1; });
    scene.world.CreateObject("Clock").AddComponent<Shell::RestoreTimeScale>();
}

// These objects are built during static initialisation, so the scene names are known before a test
// asks for them.
const SceneRegistration entry("ShellTestEntry", &BuildEntry);
const SceneRegistration target("ShellTestTarget", &BuildTarget);
const SceneRegistration persistent("ShellTestPersistent", &BuildPersistent);

class AppShellTest : public TestSupport::EngineFixture {
protected:
    // The counter outlives each fixture, so loads from an earlier test are cleared here.
    AppShellTest() { targetLoads = 0; }
};

TEST_F(AppShellTest, EntryOpensItsSceneThreeSecondsOfGameTimeLater) {
    engine.LoadSceneNow("ShellTestEntry");
    Seconds(2.9f);
    EXPECT_EQ(engine.activeScene(), "ShellTestEntry");
    // The five seconds at scale 0 add nothing to the 2.9 already waited; the later 0.2 brings the
    // wait to 3.1 and past its limit.
    Time::SetTimeScale(0);  // left so by a paused game: the wait stands still
    Seconds(5);
    EXPECT_EQ(engine.activeScene(), "ShellTestEntry");
    Time::SetTimeScale(1);
    Seconds(0.2f);
    EXPECT_EQ(engine.activeScene(), "ShellTestTarget");
    EXPECT_EQ(targetLoads, 1);
}

TEST_F(AppShellTest, EnteringEarlyOpensTheSceneOnceAndNoSecondLoadFollows) {
    engine.LoadSceneNow("ShellTestEntry");
    Seconds(1);
    world().Find("Entry")->GetComponent<Shell::AppEnter>()->EnterGame();
    Frames(1);
    EXPECT_EQ(engine.activeScene(), "ShellTestTarget");
    // Runs to about five seconds, past the moment when the entry's own timer would have fired.
    Seconds(4);
    EXPECT_EQ(targetLoads, 1);
}

TEST_F(AppShellTest, PersistentSelfDestructingAndTimeRestoringObjects) {
    // Set before the load, so that the scale of 1 found below must come from the scene's own
    // object.
    Time::SetTimeScale(0);
    engine.LoadSceneNow("ShellTestPersistent");
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The object's life is one second: it is still there after about 0.9 and gone after about 1.1.
    Seconds(0.9f);
    EXPECT_NE(world().Find("Fleeting"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(world().Find("Fleeting"), nullptr);
    engine.LoadSceneNow("ShellTestTarget");
    EXPECT_NE(world().Find("Keeper"), nullptr);
    EXPECT_EQ(world().Find("Clock"), nullptr);
}

}  // namespace
