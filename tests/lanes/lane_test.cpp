/*
 * Tests the lane pieces on their own, on a bare engine without the controller or its stage:
 * traffic and its pauses, removal behind the camera, colour steps and blocks that count touches.
 * Each test builds its few objects in code, runs some frames or seconds and reads the component's
 * fields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/engine_fixture.h"
#include "lanes/dun_animate_colors.h"
#include "lanes/dun_block.h"
#include "lanes/dun_lane.h"
#include "lanes/dun_removal.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

using namespace Platform;
using namespace Dunmarra;

namespace {

class LaneTrafficTest : public TestSupport::EngineFixture {
protected:
    // Makes a lane at x 3 whose outcome is fixed: both ends of the number and speed ranges are
    // equal and the random direction is off. The lane creates its objects in the first frame, not
    // here, so a test can still change the fields before it runs one.
    DunLane& MakeLane(int objects, float delay) {
        GameObject& car = world().CreateTemplate("Car");
        GameObject& warning = world().CreateObject("Warning");
        warning.SetActive(false);
        GameObject& lane = world().CreateObject("Lane");
        lane.SetPosition(Vec3(3, 0, 0));
        return lane.AddComponent<DunLane>([&](DunLane& l) {
            l.movingObjects = {car.ref()};
            l.movingObjectsNumber = Vec2(float(objects), float(objects));
            l.moveSpeed = Vec2(7, 7);
            l.moveDelay = delay;
            l.warningEffect = warning.ref();
            l.randomDirection = false;
        });
    }
};

TEST_F(LaneTrafficTest, ObjectsSpreadOnePerSlotKeepingTheGapFromTheSlotEnds) {
    DunLane& lane = MakeLane(2, 0);
    lane.minimumObjectGap = 1;
    // At speed zero the objects stay where they were created, so their starting places can be
    // checked after the frame.
    lane.moveSpeed = Vec2(0, 0);
    Frames(1);
    ASSERT_EQ(lane.movingObjectsList.size(), 2u);
    const float first = lane.movingObjectsList[0]->position().z, second = lane.movingObjectsList[1]->position().z;
    // The lane runs from -7 to 7, so two objects get slots of 7 each. A gap of 1 at both slot ends
    // leaves -6 to -1 for the first and 1 to 6 for the second; the 0.01 allows for rounding.
    EXPECT_GE(first, -6.01f);
    EXPECT_LE(first, -0.99f);
    EXPECT_GE(second, 0.99f);
    EXPECT_LE(second, 6.01f);
    EXPECT_EQ(lane.movingObjectsList[0]->position().x, 3);
}

TEST_F(LaneTrafficTest, ThePauseRunsDownOnceAFrameHoweverManyObjectsWait) {
    DunLane& lane = MakeLane(3, 3);
    lane.warningTime = 2;
    Frames(1);
    GameObject& warning = *lane.warningEffect;
    // 2.1 s of the 3 s pause remain, just more than the warning time of 2. If each of the three
    // waiting objects took its own share of the pause, only 0.3 s would be left and the warning
    // would already show.
    Seconds(0.9f);
    EXPECT_FALSE(warning.activeSelf());
    EXPECT_FALSE(lane.movingObjectsList[0]->activeSelf());
    Seconds(0.5f);  // 1.4 s in: the last two seconds of the pause warn
    EXPECT_TRUE(warning.activeSelf());
    Seconds(1.3f);  // 2.7 s in: still paused
    EXPECT_FALSE(lane.movingObjectsList[2]->activeSelf());
    Seconds(0.5f);  // 3.2 s in: running
    EXPECT_TRUE(lane.movingObjectsList[2]->activeSelf());
    EXPECT_FALSE(warning.activeSelf());
}

TEST_F(LaneTrafficTest, ALaneWithoutTemplatesCreatesNothing) {
    DunLane& lane = MakeLane(2, 0);
    // This works after MakeLane because the templates are first used in the frame that follows.
    lane.movingObjects.clear();
    Frames(3);
    EXPECT_TRUE(lane.movingObjectsList.empty());
}

TEST_F(LaneTrafficTest, ForceReverseWinsOverARandomDirection) {
    DunLane& lane = MakeLane(1, 0);
    // Both flags are set, so a random choice would give -1 only some of the time; the forced one
    // gives it on every run.
    lane.randomDirection = true;
    lane.forceReverse = true;
    Frames(1);
    EXPECT_EQ(lane.moveDirection, -1);
    EXPECT_NEAR(lane.movingObjectsList[0]->forward().z, -1, 1e-4f);
}

TEST_F(LaneTrafficTest, RemovalBehindTheCameraNeedsACamera) {
    GameObject& piece = world().CreateObject("Piece");
    piece.SetPosition(Vec3(-50, 0, 0));
    piece.AddComponent<DunRemoveAfterDistance>();
    Frames(2);
    // The piece is far behind the origin, yet without a camera there is nothing to measure from,
    // so it stays.
    EXPECT_FALSE(piece.destroyed());
    world().CreateObject("Camera").SetTag(Name("MainCamera"));
    GameObject& other = world().CreateObject("Other");
    other.SetPosition(Vec3(-50, 0, 0));
    other.AddComponent<DunRemoveAfterDistance>();
    // The reference is taken while the object exists and turns false once it is destroyed, so the
    // check does not touch a removed object.
    const ObjectRef gone = other.ref();
    Frames(2);
    EXPECT_FALSE(gone);
}

TEST_F(LaneTrafficTest, ColoursStepToTheLastAndStayWithoutLoopingAndAnIndexOutsideDoesNothing) {
    GameObject& o = world().CreateObject("Sign");
    SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    DunAnimateColors& colors = o.AddComponent<DunAnimateColors>([&](DunAnimateColors& a) {
        a.colorList = {red, green, blue};
        a.changeTime = 0.1f;
        a.changeSpeed = 100;
        a.isLooping = false;
    });
    // Two seconds are far more than the two steps of 0.1 s need, so an index of 2 shows that the
    // colours stopped at the last instead of starting over.
    Seconds(2);
    EXPECT_EQ(colors.colorIndex, 2);
    EXPECT_EQ(sprite.color, blue);
    // The list ends at index 2, so setting colour 9 must leave the sprite blue.
    colors.colorIndex = 9;
    colors.SetColor();
    colors.isPaused = true;
    Frames(2);
    EXPECT_EQ(sprite.color, blue);
}

TEST_F(LaneTrafficTest, ABlockCountsItsTouchesOnlyFromItsTargetAndRemovesItselfOnTheLast) {
    GameObject& player = world().CreateObject("Player");
    player.SetTag(Name("Player"));
    GameObject& stranger = world().CreateObject("Stranger");
    GameObject& block = world().CreateObject("Coin");
    DunBlock& b = block.AddComponent<DunBlock>([](DunBlock& d) {
        d.removeAfterTouches = 3;
        d.touchFunctions = {{"", "Player", 0}};
    });
    Frames(1);
    // The stranger lacks the Player tag and costs no touch. The player's two then bring 3 down to
    // 1, and the third, below, removes the block.
    b.OnTriggerEnter(stranger);
    b.OnTriggerEnter(player);
    b.OnTriggerEnter(player);
    EXPECT_EQ(b.removeAfterTouches, 1);
    EXPECT_FALSE(block.destroyed());
    const ObjectRef coin = block.ref();
    b.OnTriggerEnter(player);
    Frames(1);
    EXPECT_FALSE(coin);
}

}  // namespace
