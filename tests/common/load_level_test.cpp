/*
 * Checks a button component that shows an effect, plays a sound and then loads a scene, restarts
 * the running one or opens an address. The fixture builds the sound source, the effect template
 * and the button, and the tests press it by calling its methods directly. Scene loads wait in real
 * time and so go on during a pause, while an address waits for game time.
 */
#include <gtest/gtest.h>

#include "common/load_level.h"
#include "helpers/engine_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/device/application.h"

using namespace Platform;
using Vexmoor::VexLoadLevel;

namespace {

void BuildTarget(SceneContext& scene) { scene.world.CreateObject("TargetMarker"); }
const SceneRegistration target("TestLoadLevelTarget", &BuildTarget);

class LoadLevelTest : public TestSupport::EngineFixture {
protected:
    LoadLevelTest() {
        GameObject& sound = world().CreateObject("Controller");
        sound.SetTag("GameController");
        source = &sound.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
        effect = &world().CreateTemplate("Fade");
        loader = &world().CreateObject("MenuButton").AddComponent<VexLoadLevel>([&](VexLoadLevel& l) {
            l.levelName = "TestLoadLevelTarget";
            l.transitionEffect = effect;
            l.soundLoad = click.get();
        });
        Frames(1);  // set-up finds the sound source by its tag
    }
    // Counts the copies of the effect that presses have put into the world; the template itself is
    // not among the roots.
    int Fades() {
        int n = 0;
        std::vector<GameObject*> roots;
        world().Roots(roots);
        for (GameObject* o : roots) n += o->name() == "Fade";
        return n;
    }
    bool Loaded() const { return engine.activeScene() == "TestLoadLevelTarget"; }

    // Member initialisers run before the constructor's body, so the clip already exists when the
    // loader is given its pointer.
    std::unique_ptr<AudioClip> click = AudioClip::Silent("Click", 0.2f);
    AudioSource* source = nullptr;
    GameObject* effect = nullptr;
    VexLoadLevel* loader = nullptr;
};

TEST_F(LoadLevelTest, APausedScreenStaysPausedUntilTheSceneChanges) {
    Time::SetTimeScale(0);
    loader->LoadLevel();
    EXPECT_EQ(Fades(), 1);
    EXPECT_EQ(source->oneShotCount(), 1);
    // The default delay is 1 s: at 0.9 s nothing has changed, at 1.1 s the scene is loaded and
    // time runs again.
    Seconds(0.9f);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(Time::timeScale(), 0);
    Seconds(0.2f);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LoadLevelTest, ZeroDelayRequestsTheLoadInsideThePressAndStillShowsTheEffectAndSound) {
    loader->loadDelay = 0;
    loader->LoadLevel();
    // The request is made before LoadLevel returns, but the scene itself changes only in the next
    // frame.
    EXPECT_TRUE(engine.sceneLoadPending());
    EXPECT_EQ(Fades(), 1);
    EXPECT_EQ(source->oneShotCount(), 1);
    Frames(1);
    EXPECT_TRUE(Loaded());
}

TEST_F(LoadLevelTest, ASecondPressMovesTheSharedDelayForBothRequests) {
    loader->LoadLevel();
    Seconds(0.5f);
    loader->LoadLevel();
    EXPECT_EQ(Fades(), 2);
    EXPECT_EQ(source->oneShotCount(), 2);
    // The second press at 0.5 s moves the end of the wait from 1 s to 1.5 s. The first request
    // would have loaded by now if it had kept its own delay.
    Seconds(0.9f);  // 1.4 s after the first press
    EXPECT_FALSE(Loaded());
    Seconds(0.2f);
    EXPECT_TRUE(Loaded());
}

TEST_F(LoadLevelTest, RestartReloadsTheRunningScene) {
    engine.LoadSceneNow("TestLoadLevelTarget");
    GameObject& button = world().CreateObject("Restart");
    // No level name is given, since a restart takes the name of the scene that is running.
    VexLoadLevel& restart = button.AddComponent<VexLoadLevel>([](VexLoadLevel& l) { l.loadDelay = 0.5f; });
    const ObjectRef marker = world().Find("TargetMarker");
    restart.RestartLevel();
    Seconds(0.6f);
    EXPECT_TRUE(Loaded());
    EXPECT_FALSE(marker);  // a fresh copy of the scene
    EXPECT_NE(world().Find("TargetMarker"), nullptr);
}

TEST_F(LoadLevelTest, WithoutEffectOrSoundOnlyTheLoadHappens) {
    GameObject& plain = world().CreateObject("Plain");
    VexLoadLevel& l = plain.AddComponent<VexLoadLevel>([](VexLoadLevel& v) {
        v.levelName = "TestLoadLevelTarget";
        // Set-up finds no source under this tag, and the press has to go on to the load without
        // one.
        v.soundSourceTag = "NoSuchTag";
    });
    Frames(1);
    l.LoadLevel();
    EXPECT_EQ(Fades(), 0);
    EXPECT_EQ(source->oneShotCount(), 0);
    Seconds(1.1f);
    EXPECT_TRUE(Loaded());
}

TEST_F(LoadLevelTest, AnAddressWaitsForPhysicsStepsSoAPausedScreenOpensItOnlyOnceResumed) {
    std::vector<std::string> opened;
    // Records the addresses in a local vector and reports success, so no browser is opened.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    loader->urlName = "https://example.org/arcade";
    Time::SetTimeScale(0);
    loader->LoadURL();
    Seconds(2);
    EXPECT_TRUE(opened.empty());
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/arcade"}));
    EXPECT_FALSE(Loaded());
    // The opener refers to that local vector, so it has to be taken out before the test returns.
    Application::SetUrlOpener(nullptr);
}

}  // namespace
