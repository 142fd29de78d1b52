// Small pieces of the lane game's display and scenes that read the game as it runs: the coin
// counter that coins report to, the hearts row, the first-hop hint, the landing dust, and the
// run's tally of won and lost games.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class ParticleSystem;
class Text;
}  // namespace Platform

namespace Scenes {

// Counts the coins picked up in this game; its object carries the tag coins send CountCoin to.
class CoinCounter : public Platform::Component {
    POCKET_COMPONENT(CoinCounter)
public:
    int count = 0;
    Platform::Ref<Platform::Text> label;

    void CountCoin(int value);
    void Start() override;

    static void Describe(Platform::ClassBuilder<CoinCounter>& b) {
        b.Field("count", &CoinCounter::count);
        b.Field("label", &CoinCounter::label);
        b.Op("CountCoin", &CoinCounter::CountCoin);
    }
};

// Shows one heart per life of the running game, and "+N" for lives beyond the row.
class HeartsRow : public Platform::Component {
    POCKET_COMPONENT(HeartsRow)
public:
    std::vector<Platform::ObjectRef> hearts;
    Platform::Ref<Platform::Text> extra;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<HeartsRow>& b) {
        b.Field("hearts", &HeartsRow::hearts);
        b.Field("extra", &HeartsRow::extra);
    }

private:
    int shown_ = -1;
};

// Hides its object once the game has its first point: the player has found out how to hop.
class FirstHopHint : public Platform::Component {
    POCKET_COMPONENT(FirstHopHint)
public:
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<FirstHopHint>&) {}
};

// Puffs the character's dust each time a hop of its DunPlayer ends.
class HopDust : public Platform::Component {
    POCKET_COMPONENT(HopDust)
public:
    Platform::Ref<Platform::ParticleSystem> dust;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<HopDust>& b) { b.Field("dust", &HopDust::dust); }

private:
    bool wasMoving_ = false;
};

// The run's tally, kept across restarts on a persistent object: games won and games lost.
class LaneSessionStats : public Platform::Component {
    POCKET_COMPONENT(LaneSessionStats)
public:
    int wins = 0;
    int gamesOver = 0;

    // The tally of the running app, made the first time a level asks.
    static void Ensure(Platform::World& world);

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<LaneSessionStats>& b) {
        b.Field("wins", &LaneSessionStats::wins);
        b.Field("gamesOver", &LaneSessionStats::gamesOver);
    }

private:
    Platform::ObjectRef counted_;  // the controller whose end is counted already
};

}  // namespace Scenes
