// The boss bar of a stage's display follows the round's boss: hidden before it comes out,
// emptying as it is hurt, gone with it.
#include "scenes/shooter/boss_bar.h"

#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/standard_systems.h"
#include "platform/ui/image.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_enemy.h"

namespace {

using namespace Platform;

class BossBarTest : public TestSupport::EngineFixture {
protected:
    BossBarTest() { InstallStandardSystems(engine, {.headless = true}); }
};

TEST_F(BossBarTest, ShowsTheBossesHealthWhileItIsOut) {
    ASSERT_TRUE(engine.LoadSceneNow("Level1"));
    auto* controller = world().FindObjectOfType<Vexmoor::VexGameController>();
    GameObject* bar = world().Find("GameCanvas/BossBar");
    ASSERT_TRUE(controller && bar);
    Frames(2);
    EXPECT_FALSE(bar->activeSelf());

    // Jumps to the last round by its index, so the boss can be called without clearing the rounds
    // before it.
    controller->currentLevel = int(controller->rounds.size()) - 1;  // the boss round
    controller->StartRoutine(Name("SpawnBoss"));
    Frames(1);
    EXPECT_FALSE(bar->activeSelf()) << "the boss waits before it comes out";
    // Waits a tenth of a second past the round's own delay, so the test holds when that delay is
    // retuned.
    Seconds(controller->rounds.back().bossDelay + 0.1f);
    ASSERT_TRUE(bar->activeSelf());

    auto* boss = controller->currentBoss->GetComponent<Vexmoor::VexEnemy>();
    // Integer division drops a half: a maximum of 5 leaves 2, a fill of 0.4 and not 0.5. The
    // expected value below therefore divides the same way.
    boss->health = boss->healthMax / 2;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Find("Full")->GetComponent<Image>()->fillAmount(),
                    float(boss->healthMax / 2) / float(boss->healthMax));

    // The boss pointer is not used after this; the bar gets two frames to notice the loss.
    world().Destroy(boss->gameObject());
    Frames(2);
    EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
