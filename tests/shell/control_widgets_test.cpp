/*
 * Checks four small shell components by building them in an empty world and stepping frames: a
 * joystick switch, hint hands, a randomly shown character and a screenshot taker. A listener
 * component stands in for the game controller and records the messages it gets. Where chance plays
 * a part, the tests check bounds and timing, not single outcomes.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "shell/hand_switch.h"
#include "shell/joystick_switcher.h"
#include "shell/random_show_character.h"
#include "shell/screen_shot.h"

using namespace Platform;

namespace {

// Writes down the joystick messages a controller receives.
class JoystickListener : public Component {
    POCKET_COMPONENT(JoystickListener)
public:
    // Kept in order of arrival, so a test can check the sequence as well as the number of
    // messages.
    std::vector<std::string> heard;
    void On() { heard.push_back("JoystickOn"); }
    void Off() { heard.push_back("JoystickOff"); }
    // Messages are sent by name, and these entries tie each name to the method that records it.
    static void Describe(ClassBuilder<JoystickListener>& b) {
        b.Op("JoystickOn", &JoystickListener::On);
        b.Op("JoystickOff", &JoystickListener::Off);
    }
};

class ControlWidgetsTest : public TestSupport::EngineFixture {};

TEST_F(ControlWidgetsTest, TheJoystickSwitchTellsTheControllerAndShowsItsStateInColour) {
    JoystickListener& controller = world().CreateObject("Controller").AddComponent<JoystickListener>();
    GameObject& button = world().CreateObject("Switch");
    Image& image = button.AddComponent<Image>();
    Shell::JoystickSwitcher& sw = button.AddComponent<Shell::JoystickSwitcher>(
        [&](Shell::JoystickSwitcher& s) { s.controller = controller.gameObject().ref(); });
    // The switch starts off, shown at half brightness; on is full brightness.
    EXPECT_FLOAT_EQ(image.color.r, 0.5f);
    sw.Switch();
    EXPECT_FLOAT_EQ(image.color.r, 1);
    // The switch is pressed by message this time, and must act just as the direct call did.
    button.SendMessage(Name("Switch"));
    EXPECT_EQ(controller.heard, (std::vector<std::string>{"JoystickOn", "JoystickOff"}));
    EXPECT_FLOAT_EQ(image.color.r, 0.5f);

    sw.controller = nullptr;
    sw.Switch();  // no controller: only the colour
    EXPECT_TRUE(sw.useJoystick);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(ControlWidgetsTest, HintHandsDecideEveryIntervalPulseAndStandStillAtTimeScaleZero) {
    std::vector<ObjectRef> hands;
    for (const char* name : {"Left", "Right"}) hands.push_back(world().CreateObject(name).ref());
    Shell::HandSwitch& sw = world().CreateObject("Hands").AddComponent<Shell::HandSwitch>(
        [&](Shell::HandSwitch& h) { h.hands = hands; });
    EXPECT_FALSE(hands[0]->activeSelf());
    EXPECT_FALSE(hands[1]->activeSelf());
    int decisions = 0, shownFrames = 0;
    float due = sw.T;
    // 60 * 36 frames are 36 seconds at 60 frames a second; with a decision every 3 seconds that
    // makes the 12 expected below.
    for (int frame = 0; frame < 60 * 36; ++frame) {
        Frames(1);
        if (sw.T != due) {
            ++decisions;
            // The due time is moved on at a frame, so it may overshoot the 3 seconds a little;
            // 0.05 allows about three frames.
            EXPECT_NEAR(sw.T - due, 3, 0.05);
            due = sw.T;
        }
        // Not every decision shows a hand, and the index and scale are only looked at while one is
        // shown.
        if (!sw.showing) continue;
        ++shownFrames;
        const float scale = hands[std::size_t(sw.serial)]->localScale().x;
        EXPECT_GE(scale, 0.7f);
        EXPECT_LE(scale, 1.0f);
    }
    EXPECT_EQ(decisions, 12);
    EXPECT_GT(shownFrames, 0);

    Time::SetTimeScale(0);
    due = sw.T;
    const bool wasShowing = sw.showing;
    Seconds(10);
    // Ten seconds would hold three more decisions if the wait did not follow the time scale.
    EXPECT_EQ(sw.T, due);
    EXPECT_EQ(sw.showing, wasShowing);
}

TEST_F(ControlWidgetsTest, WithoutHandsNothingIsShown) {
    Shell::HandSwitch& sw = world().CreateObject("Hands").AddComponent<Shell::HandSwitch>();
    Seconds(20);
    EXPECT_FALSE(sw.showing);
}

TEST_F(ControlWidgetsTest, ARandomCharacterShowsAboutThreeScreensInTen) {
    int shownScreens = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // A fixed seed for each screen makes the 60 outcomes the same on every run, so the bounds
        // below cannot fail by chance.
        Random::Seed(seed);
        std::vector<ObjectRef> characters;
        for (const char* name : {"Fox", "Owl", "Cat"}) characters.push_back(world().CreateObject(name).ref());
        world().CreateObject("Show").AddComponent<Shell::RandomShowCharacter>(
            [&](Shell::RandomShowCharacter& r) { r.characters = characters; });
        Frames(1);
        int visible = 0;
        for (const ObjectRef& c : characters) visible += c->activeSelf() ? 1 : 0;
        // Three characters are offered, but a screen may show one at most, so the sum counts
        // screens and not characters.
        EXPECT_LE(visible, 1);
        shownScreens += visible;
    }
    // Three in ten of 60 screens is 18; the bounds leave room on both sides for the luck of the
    // seeds.
    EXPECT_GT(shownScreens, 6);
    EXPECT_LT(shownScreens, 32);
}

TEST_F(ControlWidgetsTest, ScreenshotsAreNamedByFileTimeAndFailInOneLineWithoutWhereToGo) {
    using namespace std::chrono;
    // File time counts steps of 100 nanoseconds from the start of 1601, so the 1970 epoch is
    // already a large number and one microsecond adds 10.
    const system_clock::time_point epoch{};
    EXPECT_EQ(Shell::ScreenShot::FileNameFor(epoch), "116444736000000000.png");
    EXPECT_EQ(Shell::ScreenShot::FileNameFor(epoch + microseconds(1)), "116444736000000010.png");
    Shell::ScreenShot& shot = world().CreateObject("Shot").AddComponent<Shell::ScreenShot>();
    // No data folder has been set up here, so the capture must give up with a single error.
    shot.Capture();
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no data folder"));
}

}  // namespace
