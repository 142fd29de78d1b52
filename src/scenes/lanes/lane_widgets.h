// Small pieces of the lane game's display and scenes that read the game as it runs: the coin
// counter that coins report to, the hearts row, the best line and the device's prompts in the
// current language, the first-hop hint, the end screens' show, the landing dust, and the run's
// tally of won and lost games.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/localization/localization.h"

namespace Platform {
class ParticleSystem;
class Text;
}  // namespace Platform
namespace Dunmarra {
class DunGameController;
}
namespace Scenes::Kit {
class EndScreenShow;
}

namespace Scenes {

// Shows the coins this game earns: the score, which every end of the game adds to the stored
// coins (coins picked up count in it with their value, as each row hopped does).
class EarnedCoins : public Platform::Component {
    POCKET_COMPONENT(EarnedCoins)
public:
    Platform::Ref<Platform::Text> label;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<EarnedCoins>& b) { b.Field("label", &EarnedCoins::label); }

private:
    int shown_ = -1;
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

// "BEST 120": the phrase and the level's best when it started, in the current language.
class BestLine : public Platform::Component {
    POCKET_COMPONENT(BestLine)
public:
    Platform::Ref<Platform::Text> label;
    int best = 0;

    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<BestLine>& b) {
        b.Field("label", &BestLine::label);
        b.Field("best", &BestLine::best);
    }

private:
    Platform::LanguageWatch language_;
};

// Turns what the components before it wrote into its object's text at start (the device's
// prompt of DunTextByPlatform) into a phrase label, so it follows a change of language.
class PhraseOnStart : public Platform::Component {
    POCKET_COMPONENT(PhraseOnStart)
public:
    void Start() override;
    static void Describe(Platform::ClassBuilder<PhraseOnStart>&) {}
};

// Plays a lane end screen's show once the game has ended on it: the score counting up, the
// coins this game has credited, NEW BEST when the score beat the best the game started against.
// A revived game that ends again plays it again.
class LaneEndScreenFeed : public Platform::Component {
    POCKET_COMPONENT(LaneEndScreenFeed)
public:
    Platform::Ref<Kit::EndScreenShow> show;

    // Notes the best the game is compared with, before the controller raises it.
    void OnEnable() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<LaneEndScreenFeed>& b) { b.Field("show", &LaneEndScreenFeed::show); }

private:
    int bestBefore_ = 0;
    bool played_ = false;
};

// Hides its object once the game has its first point: the player has found out how to hop.
class FirstHopHint : public Platform::Component {
    POCKET_COMPONENT(FirstHopHint)
public:
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<FirstHopHint>&) {}
};

// Turns a pick-up's child "Model" about the upright and bobs it, one turn every `period`
// seconds of game time: a steady loop, cheaper than an animation for the many pick-ups about.
class PickupSpin : public Platform::Component {
    POCKET_COMPONENT(PickupSpin)
public:
    float period = 1.4f;
    float bob = 0.12f;  // how high the model rises at the half turn
    Platform::ObjectRef model;

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PickupSpin>& b) {
        b.Field("period", &PickupSpin::period);
        b.Field("bob", &PickupSpin::bob);
        b.Field("model", &PickupSpin::model);
    }

private:
    float phase_ = 0;  // of the turn, 0..1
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
