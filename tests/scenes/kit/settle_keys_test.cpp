// The end card's key guard in each game: an arrow held, or mashed, from play on as the game-over
// card comes up moves nothing, nor does Enter press anything for it; once the card has settled
// and the arrow let go, the arrows move the focus as ever.
#include <gtest/gtest.h>

#include <string>

#include "helpers/engine_fixture.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace {

using namespace Platform;

struct GameCase {
    const char* scene;
    const char* endMessage;
    Arg endArg;
    const char* card;
};

class SettleKeysTest : public TestSupport::EngineFixture {
protected:
    SettleKeysTest() { InstallStandardSystems(engine); }
    Input& input() { return Input::Current(); }
    GameObject* Focus() { return EventSystem::current() ? EventSystem::current()->currentSelectedGameObject() : nullptr; }
    std::string FocusName() { return Focus() ? Focus()->Path() : "<none>"; }
};

TEST_F(SettleKeysTest, KeysHeldOrMashedFromPlayDoNotMoveTheFreshEndCardsFocus) {
    const GameCase games[] = {
        {"Level1", "GameOver", Arg(0.0f), "GameOverCanvas"},
        {"DunLevel1", "ChangeLives", Arg(-3), "GameOverCanvas"},
        {"PelGame", "GameOver", Arg(0.0f), "GameOverCanvas"},
    };
    for (const GameCase& g : games) {
        SCOPED_TRACE(g.scene);
        engine.LoadSceneNow(g.scene);
        Frames(2);
        // The coin chase's first game opens on its how-to card.
        if (GameObject* play = Object("HowToCanvas/Card/Actions/PlayButton"); play && play->activeInHierarchy())
            play->GetComponent<Button>()->Press();
        Seconds(3);
        input().FeedAxis(Name("Vertical"), -1);  // down held, as in play
        Object("GameController")->SendMessage(Name(g.endMessage), g.endArg);
        int frames = 0;
        while (!Shown(g.card) && frames++ < 300) Frames(1);
        ASSERT_TRUE(Shown(g.card));
        const std::string first = FocusName();
        ASSERT_NE(Focus(), nullptr);
        // Mashed: let go and pressed again, twice, as the card comes up.
        for (int i = 0; i < 2; ++i) {
            Seconds(0.1f);
            input().FeedAxis(Name("Vertical"), 0);
            Seconds(0.05f);
            input().FeedAxis(Name("Vertical"), -1);
        }
        Seconds(0.1f);
        EXPECT_EQ(FocusName(), first);
        input().FeedAxis(Name("Vertical"), 0);
        Seconds(0.5f);
        EXPECT_EQ(FocusName(), first) << "nothing pressed since";
        input().FeedAxis(Name("Vertical"), -1);
        Frames(2);
        input().FeedAxis(Name("Vertical"), 0);
        Frames(2);
        EXPECT_NE(FocusName(), first) << "a settled card takes the arrows";
    }
}

}  // namespace
