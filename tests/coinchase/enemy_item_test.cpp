// Critters and items: the harmless rise, wandering, touches by a normal and a killer character,
// and the pick-up that runs its touch functions once.
#include <gtest/gtest.h>

#include "helpers/coinchase_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace {

using namespace Platform;
using namespace Pelbrook;
using CoinChaseTest::CoinChaseFixture;
using CoinChaseTest::kSpawnSeconds;

// The tests call OnTriggerEnter themselves instead of moving objects into each other, so each one
// decides at which moment of the critter's life the touch falls.
class CoinChaseCritterTest : public CoinChaseFixture {
protected:
    // One critter, made by the controller with the play area sent to it.
    PelEnemy& OneCritter() {
        // The zero delay has to be in place before Load so that a critter appears at once. Raising
        // both the delay and its running count to 1000 afterwards keeps a second critter away, so
        // the sizes and positions checked later belong to this one alone.
        config.enemyDelay = 0;
        PelGameController& controller = Load();
        controller.enemyDelay = controller.enemyDelayCount = 1000;
        return *Critters().at(0);
    }
    // The fixture owns the clip; critters get only the raw pointer, which stays good for the whole
    // test body.
    std::unique_ptr<AudioClip> bump = AudioClip::Silent("Bump", 0.1f);
};

TEST_F(CoinChaseCritterTest, ARisingCritterNeitherMovesNorReactsThenWandersForGood) {
    PelEnemy& critter = OneCritter();
    EXPECT_EQ(critter.gameAreaLimits, Controller().gameAreaLimits);
    const Vec3 at = critter.gameObject().position();
    // This touch falls inside the rise, so the character has to survive it.
    critter.OnTriggerEnter(Character());
    // The two waits, 0.8 and 0.4 of the spawn time, put one check shortly before the end of the
    // rise and the next at 1.2 times it, when the critter has already walked off.
    Seconds(kSpawnSeconds * 0.8f);
    EXPECT_TRUE(critter.isSpawning);
    EXPECT_EQ(critter.gameObject().position(), at);
    EXPECT_FALSE(Player().isDead);
    Seconds(kSpawnSeconds * 0.4f);
    EXPECT_FALSE(critter.isSpawning);
    EXPECT_NE(critter.gameObject().position(), at);
}

TEST_F(CoinChaseCritterTest, ACritterOnItsPointStopsButKeepsItsFacingAndPicksANewPointInTime) {
    PelEnemy& critter = OneCritter();
    Seconds(kSpawnSeconds + 0.1f);
    // A target equal to the critter's own position leaves a direction of zero length, which has no
    // facing to turn to. The count of 1 leaves a second before a new target is picked: ten frames
    // stay inside it, and the later 1.1 s go past it.
    critter.targetPosition = critter.gameObject().position();
    critter.changeTargetTimeCount = 1;
    const Quat facing = critter.gameObject().rotation();
    Frames(10);
    EXPECT_EQ(critter.gameObject().position(), critter.targetPosition);
    EXPECT_EQ(critter.gameObject().rotation(), facing);
    Seconds(1.1f);
    EXPECT_NE(critter.targetPosition, critter.gameObject().position());
}

TEST_F(CoinChaseCritterTest, ANormalTouchRunsTheTouchFunctionsAndTheCritterStays) {
    PelEnemy& critter = OneCritter();
    critter.soundHitTarget = bump.get();
    Seconds(kSpawnSeconds + 0.1f);
    critter.OnTriggerEnter(Character());
    EXPECT_TRUE(Player().isDead);
    EXPECT_EQ(Controller().gameObject().GetComponent<AudioSource>()->oneShotCount(), 1);
    // A frame runs first, so that a removal asked for by the touch would show in the count.
    Frames(1);
    EXPECT_EQ(Critters().size(), 1u);
}

TEST_F(CoinChaseCritterTest, AKillerTouchKillsTheCritterWithItsSoundAndNoTouchFunction) {
    PelEnemy& critter = OneCritter();
    critter.soundHitTarget = bump.get();
    // This entry exists to be noticed if it runs: it would lift the score from 0 to 50.
    critter.touchFunctions.push_back(Types::TouchFunction{"ChangeScore", "GameController", 50});
    Seconds(kSpawnSeconds + 0.1f);
    Player().GoKiller();
    critter.OnTriggerEnter(Character());
    critter.OnTriggerEnter(Character());  // the same step again: dying, it ignores it
    EXPECT_FALSE(Player().isDead);
    EXPECT_EQ(Controller().score, 0);
    EXPECT_EQ(Controller().gameObject().GetComponent<AudioSource>()->oneShotCount(), 1);
    // The critter leaves the world with the next frame, and the effect object Pop remains in its
    // place until it has removed itself, at the latest 1.4 s later.
    Frames(1);
    EXPECT_TRUE(Critters().empty());
    EXPECT_NE(Object("Pop"), nullptr);
    Seconds(1.4f);
    EXPECT_EQ(Object("Pop"), nullptr);
}

TEST_F(CoinChaseCritterTest, OnlyTheCharacterRunsTouchFunctionsWhateverTheTouchTag) {
    PelEnemy& critter = OneCritter();
    Seconds(kSpawnSeconds + 0.1f);
    // Each touch below fails for a different reason: the pet carries the wanted tag but is not the
    // character, and the character no longer carries the wanted tag.
    critter.touchTargetTag = "Pet";
    GameObject& pet = world().CreateObject("Pet");
    pet.SetTag(Name("Pet"));
    // The pet gets its own PelPlayer so that it could die, which gives the isDead check something
    // to catch.
    pet.AddComponent<PelPlayer>();
    critter.OnTriggerEnter(pet);
    critter.OnTriggerEnter(Character());  // not the touch tag any more
    EXPECT_FALSE(pet.GetComponent<PelPlayer>()->isDead);
    EXPECT_FALSE(Player().isDead);
}

class CoinChaseItemTest : public CoinChaseFixture {
protected:
    PelItem& OneCoin() {
        // The same arrangement as for the critter: one item at once, then none for 1000 s.
        config.itemDelay = 0;
        PelGameController& controller = Load();
        controller.itemDelay = controller.itemDelayCount = 1000;
        return *Items().at(0);
    }
};

TEST_F(CoinChaseItemTest, APickUpRunsOnceAddsTheValueTimesTheMultiplierAndRemovesTheItem) {
    PelItem& coin = OneCoin();
    GameObject& burst = world().CreateTemplate("Burst");
    coin.pickupEffect = burst.ref();
    // A coin is worth 10, so one pick-up at multiplier 2 gives 20. If the second touch counted as
    // well, the score would be 40.
    Controller().SetScoreMultiplier(2);
    coin.OnTriggerEnter(Character());
    coin.OnTriggerEnter(Character());
    EXPECT_EQ(Controller().score, 20);
    Frames(1);
    EXPECT_TRUE(Items().empty());
    EXPECT_NE(Object("Burst"), nullptr);
}

TEST_F(CoinChaseItemTest, AKeptItemIgnoresLaterTouchesAndOtherTagsPickNothingUp) {
    PelItem& coin = OneCoin();
    // With removal switched off the coin is still there for the next touch, so only its picked-up
    // state can keep the score at 10 instead of 20.
    coin.removeOnPickup = false;
    GameObject& stone = world().CreateObject("Stone");
    coin.OnTriggerEnter(stone);
    EXPECT_FALSE(coin.isPickedUp);
    coin.OnTriggerEnter(Character());
    Frames(1);
    coin.OnTriggerEnter(Character());
    EXPECT_EQ(Controller().score, 10);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(CoinChaseItemTest, EntriesWithoutNameOrTagSendNothingAndAMissingTagIsAnErrorLine) {
    PelItem& coin = OneCoin();
    // The new list replaces the coin's usual entry. The first entry lacks a function, the second a
    // tag, and the third names a tag that no object carries; only the last arrives, so the score
    // is 7. That also shows that a failed entry does not stop the ones after it.
    coin.touchFunctions = {{"", "GameController", 5}, {"ChangeScore", "", 5}, {"ChangeScore", "Nobody", 5},
                           {"ChangeScore", "GameController", 7}};
    coin.OnTriggerEnter(Character());
    EXPECT_EQ(Controller().score, 7);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "No object tagged Nobody"));
}

}  // namespace
