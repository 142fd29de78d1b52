/*
 * Checks what rocks, shots and items do when something touches them. The tests call
 * NotifyTriggerEnter by hand instead of moving objects together, so the object that is called is
 * the one that reacts and its argument is the toucher. Effects on the game are read from the
 * controller's score, kills and multiplier, which keep adding up within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

// Takes "TouchTarget" messages: records who sent them.
class Collector : public Component {
    POCKET_COMPONENT(Collector)
public:
    std::vector<std::string> from;
    // An empty reference is recorded as "none", so a message without a sender would show up in the
    // comparison rather than crash.
    void Collect(ObjectRef item) { from.push_back(item ? item->name() : "none"); }
    static void Describe(ClassBuilder<Collector>& b) { b.Op("Collect", &Collector::Collect); }
};

class ItemsRocksTest : public ShooterTest::ShooterFixture {
protected:
    ItemsRocksTest() { config.rounds = {RoundSpec{"ROUND 1", 5, 100}}; }

    // The fields are set in the callback, so they are in place before the rock's first frame.
    GameObject& MakeRock(bool destroyable, float health) {
        GameObject& o = world().CreateObject("Rock");
        o.AddComponent<VexRock>([&](VexRock& r) {
            r.destroyable = destroyable;
            r.health = health;
        });
        return o;
    }
    // The copy comes from the player's own shot object, so it carries the damage the player deals.
    GameObject& MakeShot() { return world().Instantiate(Player()->shotObject->gameObject()); }
    GameObject& MakeItem(std::vector<Types::TouchFunction> functions) {
        GameObject& o = world().CreateObject("Gem");
        o.AddComponent<VexItem>([&](VexItem& i) { i.touchFunctions = std::move(functions); });
        return o;
    }
};

TEST_F(ItemsRocksTest, ABreakableRockBreaksAtThe200thShotOf5DamageAndAPlainOneIgnoresShots) {
    VexGameController& c = Load();
    GameObject& plain = MakeRock(false, 1000);
    GameObject& breakable = MakeRock(true, 1000);
    GameObject& shot = MakeShot();
    Frames(1);
    // The rock is notified and the shot is not, so the shot is never used up and one object can
    // stand for hundreds of hits.
    for (int i = 0; i < 300; ++i) plain.NotifyTriggerEnter(shot);
    // 1000 health at 5 a hit lasts 200 hits, so after these 199 the rock has 5 left and no points
    // have been given.
    for (int i = 1; i < 200; ++i) breakable.NotifyTriggerEnter(shot);
    EXPECT_FALSE(breakable.destroyed());
    EXPECT_FLOAT_EQ(c.scoreCount, 0);
    breakable.NotifyTriggerEnter(shot);
    EXPECT_TRUE(breakable.destroyed());
    EXPECT_FALSE(plain.destroyed());
    EXPECT_FLOAT_EQ(c.scoreCount, 3000);
}

TEST_F(ItemsRocksTest, ShotsHitEnemiesAndRocksButNothingElse) {
    Load();
    GameObject& shot = MakeShot();
    GameObject& bystander = world().CreateObject("Bystander");
    Frames(1);
    shot.NotifyTriggerEnter(bystander);
    EXPECT_FALSE(shot.destroyed());
    VexEnemy& enemy = *Enemies().front();
    shot.NotifyTriggerEnter(enemy.gameObject());
    EXPECT_TRUE(shot.destroyed());
    // Health of 3 less damage of 5 leaves -2: the value is not stopped at zero.
    EXPECT_EQ(enemy.health, 3 - 5);
}

TEST_F(ItemsRocksTest, AnItemSendsItsTouchFunctionsAndTouchTargetMessagesGoToTheToucher) {
    VexGameController& c = Load();
    struct Case {
        const char* toucher;
        bool isShot;
    };
    for (const Case& k : {Case{"shot", true}, Case{"player", false}}) {
        GameObject& toucher = k.isShot ? MakeShot() : Player()->gameObject();
        Collector& collector = toucher.AddComponent<Collector>();
        GameObject& item = MakeItem({{"ChangeScore", "GameController", 50},
                                     {"Collect", "TouchTarget", 0},
                                     {"", "GameController", 99},          // no name: skipped
                                     {"ChangeScore", "", 99}});           // no tag: skipped
        // The score from the first toucher is still there when the second has its turn, so the
        // difference is compared and not the total.
        const float before = c.scoreCount;
        item.NotifyTriggerEnter(toucher);
        item.NotifyTriggerEnter(toucher);  // a second touch before it is gone collects nothing
        EXPECT_FLOAT_EQ(c.scoreCount - before, 50) << k.toucher;
        EXPECT_EQ(collector.from, std::vector<std::string>{"Gem"}) << k.toucher;
        EXPECT_TRUE(item.destroyed());
        Frames(1);
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(ItemsRocksTest, ItemsIgnoreTouchesByAnythingButThePlayerOrAShot) {
    VexGameController& c = Load();
    GameObject& item = MakeItem({{"ChangeScore", "GameController", 50}});
    // An enemy is neither the player nor a shot, so the item stays and gives no points.
    item.NotifyTriggerEnter(Enemies().front()->gameObject());
    EXPECT_FALSE(item.destroyed());
    EXPECT_FLOAT_EQ(c.scoreCount, 0);
}

TEST_F(ItemsRocksTest, AnItemStartsAPowerupOrKillsAllThroughTheController) {
    // The 0 removes the wait between spawns, so the enemies are out within a few frames. A round
    // of 50 kills is not ended by the 4 that KillAll makes.
    config.rounds = {RoundSpec{"ROUND 1", 50, 0}};
    config.configure = [](VexGameController& c) {
        c.powerups = {Types::Powerup{}};
        c.powerups[0].icon = c.gameObject().world().CreateObject("Icon").ref();
    };
    VexGameController& c = Load();
    Frames(2);
    MakeItem({{"ActivatePowerup", "GameController", 0}}).NotifyTriggerEnter(Player()->gameObject());
    EXPECT_FLOAT_EQ(c.scoreMultiplier, 2);
    MakeItem({{"KillAll", "GameController", 0}}).NotifyTriggerEnter(Player()->gameObject());
    EXPECT_EQ(c.killCount, 4);
    // Four kills at 10 points, doubled by the power-up started above, give 80.
    EXPECT_FLOAT_EQ(c.scoreCount, 4 * 10 * 2);
}

}  // namespace
