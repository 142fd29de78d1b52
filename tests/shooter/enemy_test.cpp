/*
 * Follows a spawned enemy from its rise through its walk, and checks how messages change its speed
 * and its clips. The constructor gives the one enemy kind a short spawn clip and a looping move
 * clip through config.configure, which has to be set before Load. The tests then step time past
 * the clip lengths and read positions and animation states.
 */
#include <gtest/gtest.h>

#include "platform/animation/animation.h"
#include "platform/resources/resources.h"
#include "shooter/shooter_fixture.h"

using namespace Platform;
using namespace Vexmoor;
using ShooterTest::RoundSpec;

namespace {

// The length and wrap mode are set on the returned clip rather than in the callback. The last part
// of the key, such as "Move", is the name the tests use to find the clip in the Animation.
AnimationClip& TestClip(const char* key, float length, WrapMode mode = WrapMode::Once) {
    AnimationClip& clip = Resources::Make<AnimationClip>(key, [](AnimationClip&) {});
    clip.SetLength(length);
    clip.wrapMode = mode;
    return clip;
}

class EnemyTest : public ShooterTest::ShooterFixture {
protected:
    EnemyTest() {
        config.rounds = {RoundSpec{"ROUND 1", 1, 100}};
        config.configure = [](VexGameController& c) {
            // The one enemy kind rises for half a second, then walks with a looping clip.
            GameObject& grunt = c.enemies.front()->gameObject();
            grunt.AddComponent<Animation>();
            VexEnemy& e = *c.enemies.front();
            e.spawnAnimation = &TestClip("test/enemy/Spawn", 0.5f);
            e.moveAnimation = &TestClip("test/enemy/Move", 1, WrapMode::Loop);
        };
    }
    // The multiplier is static and outlives the scene, so a test that sets it to 2 would otherwise
    // speed up the enemies of the next one.
    ~EnemyTest() override { VexEnemy::speedMultiplier = 1; }
};

TEST_F(EnemyTest, AnEnemyRisesThroughItsSpawnClipThenWalksAtTheRoundsSpeed) {
    Load();
    VexEnemy& enemy = *Enemies().front();
    const Vec3 start = enemy.gameObject().position();
    // 0.4 seconds falls inside the 0.5 second spawn clip, and the further 0.2 seconds carry the
    // enemy past its end.
    Seconds(0.4f);
    EXPECT_TRUE(enemy.isSpawning);
    EXPECT_EQ(enemy.gameObject().position(), start);
    Seconds(0.2f);
    EXPECT_FALSE(enemy.isSpawning);
    const Vec3 walking = enemy.gameObject().position();
    Seconds(1);
    const Vec3 step = enemy.gameObject().position() - walking;
    EXPECT_NEAR(glm::length(step), 1.0f, 0.05f);  // the round's speed (1), from SetSpeed
    EXPECT_GT(glm::dot(step, -start), 0.0f);       // towards the player in the middle
}

TEST_F(EnemyTest, TheMoveClipPlaysFasterForFasterEnemiesAndTheSharedMultiplier) {
    Load();
    VexEnemy& enemy = *Enemies().front();
    AnimationState* move = enemy.GetComponent<Animation>()->GetState("Move");
    ASSERT_NE(move, nullptr);
    enemy.gameObject().SendMessage(Name("SetSpeed"), 2.0f);
    // Both expected values fit 1 + 0.2 × speed × multiplier: 1 + 0.2 × 2 × 1 = 1.4 here, and 1 +
    // 0.2 × 2 × 2 = 1.8 once the multiplier is doubled.
    EXPECT_FLOAT_EQ(move->speed, 1.4f);
    enemy.gameObject().SendMessage(Name("SetSpeedMultiplier"), 2.0f);
    EXPECT_FLOAT_EQ(move->speed, 1.8f);
    EXPECT_FLOAT_EQ(VexEnemy::speedMultiplier, 2);
}

TEST_F(EnemyTest, PlayAnimationIsReachedByNameWithTheClipNames) {
    Load();
    VexEnemy& enemy = *Enemies().front();
    Animation& animation = *enemy.GetComponent<Animation>();
    Seconds(0.6f);  // risen and walking
    // The names are separated by a comma and play in turn: "Spawn" lasts 0.5 seconds, so after 0.6
    // seconds "Move" has taken over.
    enemy.gameObject().SendMessage(Name("PlayAnimation"), "Spawn,Move");
    EXPECT_TRUE(animation.IsPlaying("Spawn"));
    Seconds(0.6f);
    EXPECT_TRUE(animation.IsPlaying("Move"));
    enemy.gameObject().SendMessage(Name("PlayAnimation"), "NoSuchClip");  // no clip by that name: nothing to play
    Frames(1);
    EXPECT_FALSE(animation.IsPlaying("Spawn"));
}

}  // namespace
