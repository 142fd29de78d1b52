// The coin-chase game's copies of the shared scene components, where they differ from the
// shooter's: loading lets paused time run at once, the sound player waits in game time, the start
// prompt counts the editor as a computer, and the button relay and random colour it alone has.
#include <gtest/gtest.h>

#include "common/button_function.h"
#include "common/load_level.h"
#include "common/look_at.h"
#include "common/play_sound.h"
#include "common/randomize_color.h"
#include "common/remove_after_time.h"
#include "common/text_by_platform.h"
#include "common/toggle_sound.h"
#include "helpers/engine_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

// The marker is all the target scene holds; the load test recognises the scene by its registered
// name.
void BuildTarget(SceneContext& scene) { scene.world.CreateObject("PelTargetMarker"); }
// Registers the scene during static initialisation, before any test runs, so that it can be loaded
// by name. The name must match levelName and the one Loaded compares.
const SceneRegistration target("TestPelLoadTarget", &BuildTarget);

class PelCopiesTest : public TestSupport::EngineFixture {
protected:
    // Creates the object that the components under test find by its GameController tag, so call it
    // before adding them. The source does not play on awake, and the world owns it; the fixture
    // keeps only a pointer.
    GameObject& Speaker() {
        GameObject& o = world().CreateObject("Controller");
        o.SetTag(Name("GameController"));
        source = &o.AddComponent<AudioSource>([](AudioSource& s) { s.playOnAwake = false; });
        return o;
    }
    bool Loaded() const { return engine.activeScene() == "TestPelLoadTarget"; }
    // A generated silent clip keeps the tests free of sound files.
    std::unique_ptr<AudioClip> clip = AudioClip::Silent("Chime", 0.2f);
    AudioSource* source = nullptr;
};

TEST_F(PelCopiesTest, LoadingFromAPauseLetsTimeRunAtOnceAndEachPressWaitsOnItsOwn) {
    Speaker();
    Pelbrook::PelLoadLevel& loader = world().CreateObject("Button").AddComponent<Pelbrook::PelLoadLevel>(
        [&](Pelbrook::PelLoadLevel& l) {
            l.levelName = "TestPelLoadTarget";
            l.soundLoad = clip.get();
        });
    Frames(1);
    Time::SetTimeScale(0);
    loader.LoadLevel();
    // Checked with no frame in between: the scale must be back at 1 when LoadLevel returns, or a
    // wait in game time would never end.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(source->oneShotCount(), 1);
    Seconds(0.5f);
    loader.LoadLevel();  // a second press does not hold the first one back
    // The first press is now 0.95 s old and must load by 1.05 s. If the second press had restarted
    // the wait, the load would come half a second later.
    Seconds(0.45f);
    EXPECT_FALSE(Loaded());
    Seconds(0.1f);
    EXPECT_TRUE(Loaded());
}

TEST_F(PelCopiesTest, TheSoundPlayerWaitsItsDelayInGameTime) {
    Speaker();
    for (float delay : {0.0f, 2.0f}) {
        GameObject& o = world().CreateObject("Opening");
        o.AddComponent<Pelbrook::PelPlaySound>([&](Pelbrook::PelPlaySound& p) {
            p.sound = clip.get();
            p.playDelay = delay;
        });
        // Both rounds share one source, so each compares with the count it started from.
        const int before = source->oneShotCount();
        Frames(1);
        if (delay == 0) {
            EXPECT_EQ(source->oneShotCount(), before + 1);
            continue;
        }
        Time::SetTimeScale(0);
        // Three seconds exceed the delay of two, so a wait in unscaled time would have played the
        // sound here.
        Seconds(3);
        EXPECT_EQ(source->oneShotCount(), before);
        Time::SetTimeScale(1);
        // The remaining checks bracket the delay: still silent after 1.9 s of running time, played
        // after 2.1 s.
        Seconds(1.9f);
        EXPECT_EQ(source->oneShotCount(), before);
        Seconds(0.2f);
        EXPECT_EQ(source->oneShotCount(), before + 1);
    }
}

// Every case builds a new prompt after setting the device, because the wording is checked after
// the component's first frame. The last case keeps the text it was given.
TEST_F(PelCopiesTest, TheStartPromptIsWordedForTheDeviceAndTheEditorCountsAsAComputer) {
    const std::pair<DeviceKind, const char*> cases[] = {{DeviceKind::Desktop, "CLICK TO START"},
                                                        {DeviceKind::Editor, "CLICK TO START"},
                                                        {DeviceKind::Phone, "TAP TO START"},
                                                        {DeviceKind::Console, "PRESS 'A' TO START"},
                                                        {DeviceKind::Other, "as written"}};
    for (const auto& [kind, wanted] : cases) {
        Device::SetKind(kind);
        GameObject& o = world().CreateObject("Prompt");
        Text& text = o.AddComponent<Text>([](Text& t) { t.text = "as written"; });
        o.AddComponent<Pelbrook::Types::PelTextByPlatform>();
        Frames(1);
        EXPECT_EQ(text.text, wanted);
    }
    // The device kind is static and would otherwise carry over into later tests.
    Device::SetKind(DeviceKind::Desktop);
}

TEST_F(PelCopiesTest, TheButtonRelaySendsItsWholeNumberAndItsDefaultNameFindsNoReceiver) {
    // Stands in for a game component. Describe publishes Bump under the name JoystickOn, which is
    // how a message sent by name reaches it; -1 means that it was never called.
    struct Counter : Component {
        POCKET_COMPONENT(Counter)
    public:
        int last = -1;
        void Bump(int v) { last = v; }
        static void Describe(ClassBuilder<Counter>& b) { b.Op("JoystickOn", &Counter::Bump); }
    };
    // The relay is given no target in this test, so the receiver is the object carrying the
    // controller tag.
    GameObject& receiver = Speaker();
    Counter& counter = receiver.AddComponent<Counter>();
    GameObject& button = world().CreateObject("Switch");
    Pelbrook::PelButtonFunction& relay = button.AddComponent<Pelbrook::PelButtonFunction>();
    Frames(1);
    relay.ExecuteMouseDown();
    // The default name is sent, but Counter publishes only JoystickOn, so the send has to end in a
    // logged error.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "ChangeLane"));
    relay.mouseDownFunction = "JoystickOn";
    relay.parameter = 7;
    relay.ExecuteMouseDown();
    EXPECT_EQ(counter.last, 7);
    relay.mouseDownFunction = "";
    relay.parameter = 9;
    relay.ExecuteMouseDown();
    EXPECT_EQ(counter.last, 7);
}

// The second renderer sits on a child object, so the component must reach down the hierarchy and
// must pick once for all renderers instead of once for each.
TEST_F(PelCopiesTest, RandomColourGivesEveryRendererOneColourOfTheListAndAnEmptyListNone) {
    for (bool empty : {false, true}) {
        GameObject& gem = world().CreateObject("Gem");
        MeshRenderer& a = gem.AddComponent<MeshRenderer>();
        MeshRenderer& b = world().CreateObject("Facet", &gem).AddComponent<MeshRenderer>();
        const Color before = a.drawMaterial().color;
        gem.AddComponent<Pelbrook::PelRandomizeColor>([&](Pelbrook::PelRandomizeColor& r) {
            if (!empty) r.colorList = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        });
        Frames(1);
        if (empty) {
            // With no colours to choose from, the renderer must keep the material it shares and
            // not receive one of its own.
            EXPECT_FALSE(a.hasOwnMaterial());
            EXPECT_EQ(a.drawMaterial().color, before);
            continue;
        }
        EXPECT_EQ(a.material().color, b.material().color);
        // The choice is random, so either colour of the list is accepted.
        EXPECT_TRUE(a.material().color == Color(1, 0, 0, 1) || a.material().color == Color(0, 1, 0, 1));
    }
}

TEST_F(PelCopiesTest, TheSoundSwitchSwitchesTheControllersSourceAndSharesTheStoredVolume) {
    Speaker();
    // Stored before the switch is added, because the switch applies the volume as it is created;
    // the next check runs without a frame.
    Settings::Store().SetFloat("SoundVolume", 0);
    Pelbrook::Types::PelToggleSound& toggle = world().CreateObject("SoundButton").AddComponent<Pelbrook::Types::PelToggleSound>();
    EXPECT_EQ(source->volume, 0);
    toggle.ToggleSound();
    EXPECT_EQ(source->volume, 1);
    // The fallback of -1 is no valid volume, so a missing entry could not pass for a stored one.
    EXPECT_EQ(Settings::GetFloat("SoundVolume", -1), 1);
}

TEST_F(PelCopiesTest, TheRemovalAndTheLookAtBehaveAsTheShootersDo) {
    GameObject& item = world().CreateObject("Item");
    item.AddComponent<Pelbrook::PelRemoveAfterTime>([](Pelbrook::PelRemoveAfterTime& r) { r.removeAfterTime = 1; });
    // The camera must be tagged and in place before the popup is created, since the popup's
    // direction is checked before any frame runs.
    GameObject& camera = world().CreateObject("Camera");
    camera.SetTag(Name("MainCamera"));
    camera.SetPosition(Vec3(0, 0, 10));
    GameObject& popup = world().CreateObject("Popup");
    popup.AddComponent<Pelbrook::PelLookAt>([](Pelbrook::PelLookAt& l) { l.lookAwayFromTarget = true; });
    // The camera is at z = 10 and the popup at the origin, so facing the camera would give +1 and
    // looking away gives -1.
    EXPECT_NEAR(popup.forward().z, -1, 1e-4f);
    // The reference turns empty when the object is destroyed, so it can be tested safely after the
    // removal at 1 s.
    const ObjectRef kept = item.ref();
    Seconds(0.9f);
    EXPECT_TRUE(kept);
    Seconds(0.2f);
    EXPECT_FALSE(kept);
}

}  // namespace
