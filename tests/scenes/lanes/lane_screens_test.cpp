// The lane level's screens as a player sees them: the display's best line and first-hop hint
// follow a change of language and have a wording on every device, the display's coins are what
// the game earns, and a game over counts the score up on the kit's end screen, with NEW BEST and
// the coins earned.
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "lanes/controller/dun_game_controller.h"
#include "platform/device/device.h"
#include "platform/localization/localization.h"
#include "platform/standard_systems.h"
#include "platform/ui/text.h"
#include "scenes/kit/end_screen.h"

namespace {

using namespace Platform;

// Runs the lane level in-process: the constructor installs the systems, loads the scene and steps
// two frames, so each test starts from a level already on screen. Tests then change the language
// or send messages to the controller, step time, and read the result back by object path.
class LaneScreensTest : public TestSupport::EngineFixture {
protected:
    LaneScreensTest() {
        InstallStandardSystems(engine);
        Localization::SetCurrentLanguage("English");
        engine.LoadSceneNow("DunLevel1");
        Frames(2);
    }
    // The current language is static and outlives the engine, so a test that ends in Chinese would
    // otherwise hand it to the next test in the process.
    ~LaneScreensTest() override { Localization::SetCurrentLanguage("English"); }
    std::string TextAt(const char* path) {
        GameObject* o = world().Find(path);
        const Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(LaneScreensTest, TheBestLineAndTheHintFollowAChangeOfLanguage) {
    EXPECT_EQ(TextAt("GameCanvas/Best"), "BEST 0");
    EXPECT_EQ(TextAt("GameCanvas/Hint"), "ARROWS OR W A S D TO HOP");
    Localization::SetCurrentLanguage("Chinese");
    Frames(1);
    EXPECT_EQ(TextAt("GameCanvas/Best"), Localization::GetText("BEST") + " 0");
    EXPECT_EQ(TextAt("GameCanvas/Hint"), Localization::GetText("ARROWS OR W A S D TO HOP"));
    // If the lookup merely handed its key back, the comparison above would hold with English still
    // on screen; this one would not.
    EXPECT_NE(TextAt("GameCanvas/Hint"), "ARROWS OR W A S D TO HOP");
}

TEST(LaneDeviceWords, TheMenuPromptAndTheHopHintHaveAWordingOnEveryDevice) {
    const struct {
        DeviceKind kind;
        const char* prompt;
        const char* hint;
    } devices[] = {
        {DeviceKind::Desktop, "CLICK A ROAD TO START", "ARROWS OR W A S D TO HOP"},
        {DeviceKind::Phone, "TAP A ROAD TO START", "SWIPE TO HOP"},
        {DeviceKind::Console, "PRESS 'A' ON A ROAD TO START", "STICK OR D-PAD TO HOP"},
        {DeviceKind::Editor, "CHOOSE A ROAD TO START", "HOP FORWARD TO START"},
        {DeviceKind::Other, "CHOOSE A ROAD TO START", "HOP FORWARD TO START"},
    };
    for (const auto& d : devices) {
        SCOPED_TRACE(std::string(Device::KindName(d.kind)));
        // The kind is set before the engine is built, so both scenes load under it.
        Device::SetKind(d.kind);
        Localization::SetCurrentLanguage("English");
        Engine engine;
        InstallStandardSystems(engine);
        engine.LoadSceneNow("DunMenu");
        engine.Step(1.0f / 60);
        engine.Step(1.0f / 60);
        const GameObject* prompt = engine.world().Find("MenuCanvas/Main/Prompt");
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->GetComponent<Text>()->text, d.prompt);
        engine.LoadSceneNow("DunLevel1");
        engine.Step(1.0f / 60);
        engine.Step(1.0f / 60);
        EXPECT_EQ(engine.world().Find("GameCanvas/Hint")->GetComponent<Text>()->text, d.hint);
        Localization::SetCurrentLanguage("Chinese");
        engine.Step(1.0f / 60);
        // The English wording doubles as the lookup key, so every device's hint is checked in
        // Chinese too.
        EXPECT_EQ(engine.world().Find("GameCanvas/Hint")->GetComponent<Text>()->text, Localization::GetText(d.hint));
        Localization::SetCurrentLanguage("English");
    }
    // The device kind is static as well. Desktop is the one whose hint the fixture's tests expect.
    Device::SetKind(DeviceKind::Desktop);
}

TEST_F(LaneScreensTest, TheDisplaysCoinsAndAGameOverCountTheCoinsEarnedWithNewBest) {
    GameObject& controller = *world().FindWithTag(Name("GameController"));
    controller.SendMessage(Name("ChangeScore"), Arg(12));
    Frames(1);
    // The display shows what the end pays out: the score, as coins.
    EXPECT_EQ(TextAt("GameCanvas/Coins/Count"), "+12");
    // Losing three lives ends the game. At 0.7 s it must be over with the score still below 12; by
    // 2.2 s the count must have finished.
    controller.SendMessage(Name("ChangeLives"), Arg(-3));
    Seconds(0.7f);
    ASSERT_TRUE(controller.GetComponent<Dunmarra::DunGameController>()->isGameOver);
    const auto* show = world().Find("GameOverCanvas")->GetComponent<Scenes::Kit::EndScreenShow>();
    EXPECT_LT(show->shownScore, 12);  // still counting
    Seconds(1.5f);
    EXPECT_EQ(TextAt("GameOverCanvas/TextScore"), "SCORE 12");
    // The best starts at 0, so 12 becomes the high score and the badge must be active.
    EXPECT_EQ(TextAt("GameOverCanvas/TextHighScore"), "HIGH SCORE 12");
    EXPECT_EQ(show->shownEarned, 12);
    EXPECT_TRUE(world().Find("GameOverCanvas/NewBest")->activeSelf());
}

}  // namespace
