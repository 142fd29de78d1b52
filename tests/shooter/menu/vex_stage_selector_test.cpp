/*
 * Tests drive a stage-selection menu through its buttons and fields and read the results back from
 * its texts, star bar, stored settings and log. Each test stores its best scores first, then has
 * the fixture build a menu and step two frames, because the stars, the restored page and the title
 * are checked straight afterwards. Stored settings outlive a cleared world, which lets one test
 * build a second menu that resumes where the first stopped. Later changes to a stage or to the
 * language show in the title only after another frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "helpers/engine_fixture.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"
#include "platform/localization/localization.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shooter/menu/vex_stage_selector.h"

using namespace Platform;
using Vexmoor::VexStageSelector;
using Vexmoor::Types::Stage;

namespace {

void BuildStage(SceneContext& scene) { scene.world.CreateObject("StageMarker"); }
// The start test uses this name as its stage's scene name, so the two strings must stay equal.
const SceneRegistration stageScene("TestStageSelectorLevel", &BuildStage);

// A menu with the selector, its three buttons (each with a clip), two texts and a star bar
// 300 units wide.
class StageSelectorTest : public TestSupport::EngineFixture {
protected:
    StageSelectorTest() {
        clip.name = "Press";
        // The clip lasts half a second, so it is still running when a test checks it right after a
        // press, with no frame in between.
        clip.PositionKeys().Key(0, Vec3(0)).Key(0.5f, Vec3(0, 5, 0));
    }

    Button& NewButton(const char* name) {
        GameObject& o = world().CreateObject(name);
        o.AddComponent<Animation>([&](Animation& a) {
            a.clip = &clip;
            // Without this a clip could already be running before any press, and ClipPlaying would
            // prove nothing.
            a.playAutomatically = false;
        });
        return o.AddComponent<Button>();
    }
    VexStageSelector& Menu(std::vector<Stage> stages) {
        Button& next = NewButton("Next");
        Button& prev = NewButton("Prev");
        Button& start = NewButton("Start");
        Platform::Text& score = world().CreateObject("Score").AddComponent<Platform::Text>();
        Platform::Text& title = world().CreateObject("Title").AddComponent<Platform::Text>();
        RectTransform& bar = world().CreateObject("StarBar").AddComponent<RectTransform>([](RectTransform& r) {
            r.sizeDelta = {300, 40};
        });
        VexStageSelector& s = world().CreateObject("Selector").AddComponent<VexStageSelector>([&](VexStageSelector& v) {
            // The list was taken by value, so moving it out here leaves the caller's stages
            // untouched.
            v.stages = std::move(stages);
            v.buttonNextStage = Ref<Button>(&next);
            v.buttonPrevStage = Ref<Button>(&prev);
            v.buttonStartGame = Ref<Button>(&start);
            v.highScoreText = Ref<Platform::Text>(&score);
            v.starTextObject = Ref<Platform::Text>(&title);
            v.starBar = Ref<RectTransform>(&bar);
        });
        Frames(2);  // set-up, then the title one frame later
        return s;
    }
    // With the default of 0 the stage is open even when no score is stored.
    static Stage MakeStage(const char* title, const char* scene, int starsToUnlock = 0) {
        Stage s;
        s.stageName = title;
        s.sceneName = scene;
        s.starsToUnlock = starsToUnlock;
        return s;
    }
    static void Best(const char* scene, float score) {
        // The key is the scene name followed by the suffix, so "Level1" is stored under
        // "Level1Ardentor_HighScore".
        Settings::Store().SetFloat(std::string(scene) + "Ardentor_HighScore", score);
    }
    static std::string Title(VexStageSelector& s) { return s.starTextObject->text; }
    static std::string Score(VexStageSelector& s) { return s.highScoreText->text; }
    static float BarWidth(VexStageSelector& s) { return s.starBar->sizeDelta.x; }
    static Button& Start(VexStageSelector& s) { return *s.buttonStartGame; }
    static bool ClipPlaying(const Ref<Button>& button) { return button->GetComponent<Animation>()->isPlaying(); }

    AnimationClip clip;
};

TEST_F(StageSelectorTest, StarsComeFromWholeMultiplesOfTheScorePerStarCappedAtTheMaximum) {
    struct Case {
        float best;
        int stars;
        float barWidth;
    };
    // The rows fit 100 points per star and at most three stars per stage. A best of 250 gives two
    // whole stars, and two of three fill 300 * 2 / 3 = 200 units of the bar; 1000 is capped at
    // three and 99 earns none.
    for (Case c : {Case{250, 2, 200}, Case{1000, 3, 300}, Case{99, 0, 0}, Case{0, 0, 0}}) {
        Best("Level1", c.best);
        VexStageSelector& s = Menu({MakeStage("ONE", "Level1")});
        EXPECT_EQ(s.totalStars, c.stars) << c.best;
        EXPECT_FLOAT_EQ(BarWidth(s), c.barWidth) << c.best;
        // The full size is kept apart from the bar's current width, so it stays 300 by 40 even
        // when the bar has shrunk to 0.
        EXPECT_EQ(s.starBarSize, Vec2(300, 40));
        world().Clear();
    }
}

TEST_F(StageSelectorTest, ALockedStageGreysTheStartButtonAndTellsTheMissingStars) {
    Best("Level1", 300);
    Best("Level2", 120);
    VexStageSelector& s =
        Menu({MakeStage("ONE", "Level1"), MakeStage("TWO", "Level2"), MakeStage("THREE", "Level3", 6)});
    // Level1 gives 3 stars and Level2 gives 1, so the third stage, which needs 6, is 2 short.
    EXPECT_EQ(s.totalStars, 4);
    EXPECT_TRUE(Start(s).interactable);
    EXPECT_EQ(Title(s), "ONE");
    // One step back from index 0 wraps to the last stage, the locked one.
    s.ChangeStage(-1);
    EXPECT_EQ(s.currentStage, 2);
    EXPECT_FALSE(Start(s).interactable);
    EXPECT_EQ(Title(s), "GET 2 STARS");
    Frames(1);  // the per-frame update leaves the line of a locked stage alone
    EXPECT_EQ(Title(s), "GET 2 STARS");
    EXPECT_FALSE(Start(s).Press());
}

TEST_F(StageSelectorTest, TheMissingStarsLineAndTheTitleFollowTheLanguage) {
    Localization::SetCurrentLanguage("Chinese");
    VexStageSelector& s = Menu({MakeStage("ONE", "Level1"), MakeStage("FINAL", "Level2", 1)});
    EXPECT_EQ(Title(s), "ONE");  // a phrase without a text shows its name
    s.ChangeStage(1);
    EXPECT_EQ(Title(s), Localization::GetText("GET") + " 1 " + Localization::GetText("STARS"));
    EXPECT_NE(Title(s), "GET 1 STARS");
    // The stage is opened without a call to ChangeStage, so the per-frame update alone has to
    // replace the missing-stars line with the title.
    s.stages[1].starsToUnlock = 0;
    Frames(1);
    EXPECT_EQ(Title(s), Localization::GetText("FINAL"));
    Localization::SetCurrentLanguage("English");
    Frames(1);
    EXPECT_EQ(Title(s), "FINAL");
}

TEST_F(StageSelectorTest, PagingWrapsBothWaysPlaysTheButtonsClipAndIsRemembered) {
    VexStageSelector& s =
        Menu({MakeStage("ONE", "Level1"), MakeStage("TWO", "Level2"), MakeStage("THREE", "Level3")});
    s.buttonPrevStage->Press();
    EXPECT_EQ(s.currentStage, 2);
    EXPECT_TRUE(ClipPlaying(s.buttonPrevStage));
    EXPECT_FALSE(ClipPlaying(s.buttonNextStage));
    s.buttonNextStage->Press();
    EXPECT_EQ(s.currentStage, 0);
    EXPECT_TRUE(ClipPlaying(s.buttonNextStage));
    s.buttonNextStage->Press();
    // The default of -1 would show up here if the press had stored no page.
    EXPECT_EQ(Settings::GetInt("Ardentor_CurrentStage", -1), 1);

    world().Clear();
    VexStageSelector& again =
        Menu({MakeStage("ONE", "Level1"), MakeStage("TWO", "Level2"), MakeStage("THREE", "Level3")});
    EXPECT_EQ(again.currentStage, 1);
    EXPECT_EQ(Title(again), "TWO");
}

TEST_F(StageSelectorTest, TheStoredBestIsShownRoundedHalfToEven) {
    struct Case {
        float stored;
        const char* shown;
    };
    // Both halves go to the even neighbour: 249.5 up to 250, 248.5 down to 248. The last value is
    // below 2^24, so a float holds it exactly and every digit must appear, with no exponent.
    for (Case c : {Case{249.5f, "250"}, Case{248.5f, "248"}, Case{12345678, "12345678"}}) {
        Best("Level1", c.stored);
        VexStageSelector& s = Menu({MakeStage("ONE", "Level1")});
        EXPECT_EQ(Score(s), c.shown) << c.stored;
        world().Clear();
    }
}

TEST_F(StageSelectorTest, OnlyVictoriesCountAndDamagedValuesCountAsNothing) {
    // This key lacks the "Ardentor_" part; if its 900 were counted, the total would be 3 stars
    // instead of 0.
    Settings::Store().SetFloat("Level1HighScore", 900);  // a game-over best
    Settings::Store().SetFloat("Level2Ardentor_HighScore", -50);
    // With two stages, 7 modulo 2 would select index 1, so the expected 0 tells a reset to the
    // first stage from a modulo wrap.
    Settings::Store().SetInt("Ardentor_CurrentStage", 7);
    VexStageSelector& s = Menu({MakeStage("ONE", "Level1"), MakeStage("TWO", "Level2")});
    EXPECT_EQ(s.totalStars, 0);
    EXPECT_EQ(s.stages[1].highscore, 0);
    EXPECT_EQ(s.currentStage, 0);  // an index past the end wraps to the first stage
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Level2Ardentor_HighScore"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Ardentor_CurrentStage"));
}

TEST_F(StageSelectorTest, StartPlaysItsClipAndLoadsTheStageASecondLater) {
    VexStageSelector& s = Menu({MakeStage("ONE", "TestStageSelectorLevel")});
    GameObject& fade = world().CreateTemplate("Fade");
    s.transition = &fade;
    Start(s).Press();
    EXPECT_TRUE(ClipPlaying(s.buttonStartGame));
    EXPECT_NE(world().Find("Fade"), nullptr);
    // The checks at 0.9 and about 1.1 seconds bracket the one-second delay, leaving room for frame
    // steps that don't land exactly on it.
    Seconds(0.9f);
    EXPECT_NE(engine.activeScene(), "TestStageSelectorLevel");
    Seconds(0.2f);
    EXPECT_EQ(engine.activeScene(), "TestStageSelectorLevel");
}

TEST_F(StageSelectorTest, AnEmptyStageListIsReportedAndLeftAlone) {
    VexStageSelector& s = Menu({});
    // With no stages there is no index to wrap to, so the call must return without touching the
    // list.
    s.ChangeStage(1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no stages"));
}

}  // namespace
