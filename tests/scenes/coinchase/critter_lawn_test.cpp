// The garden's critters keep to the lawn: over a bot's game of several minutes (revived whenever
// it is lost, so the later levels' crowds come out), under 2 % of the frames that critters spend
// walking find one outside the fence.
#include <gtest/gtest.h>

#include <cstdint>

#include "coinchase/coinchase_keys.h"
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/pel_enemy.h"
#include "coinchase/types/game_area.h"
#include "helpers/engine_fixture.h"
#include "platform/autoplay/autoplay_registry.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/standard_systems.h"

namespace {

using namespace Platform;
using Pelbrook::PelEnemy;
using Pelbrook::PelGameController;

class CritterLawnTest : public TestSupport::EngineFixture {
protected:
    CritterLawnTest() { InstallStandardSystems(engine); }
};

TEST_F(CritterLawnTest, CrittersSpendUnderTwoPercentOfTheirTimeOutsideTheFence) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        // The same seed drives the game and the bot, so each of the two runs is meant to be
        // repeatable.
        Random::Seed(seed);
        engine.LoadSceneNow(Pelbrook::Keys::kGameScene);
        const auto bot = AutoplayRegistry::Find(Pelbrook::Keys::kGameScene)(seed);
        long walking = 0, outside = 0;
        float furthest = 0;
        constexpr float dt = 1.0f / 60;
        // 240 * 60 = 14,400 frames of 1/60 s, four minutes of game for each seed.
        for (int frame = 0; frame < 240 * 60; ++frame) {
            // The bot sets the input before the step that is to act on it.
            bot->BeforeFrame(Input::Current(), dt);
            engine.Step(dt);
            PelGameController* c = PelGameController::instance.Get();
            ASSERT_NE(c, nullptr);
            // Checked once every 60 frames, so a lost game stands for at most about a second
            // before it resumes.
            if (c->isGameOver && frame % 60 == 0) c->Revive();
            const Rect area = c->gameAreaLimits;
            for (const PelEnemy* e : world().FindObjectsOfType<PelEnemy>()) {
                // Critters still appearing or already dead are not walking and count in neither
                // total.
                if (e->isSpawning || e->isDead) continue;
                ++walking;
                const Vec3 at = e->gameObject().position();
                // The largest overshoot past the four edges, with 0 for a critter inside. With a
                // left edge at -10, x = -10.5 gives 0.5.
                const float out = std::max({Pelbrook::Types::LeftEdge(area) - at.x, at.x - Pelbrook::Types::RightEdge(area),
                                            Pelbrook::Types::BottomEdge(area) - at.z, at.z - Pelbrook::Types::TopEdge(area), 0.0f});
                if (out > 0) ++outside;
                furthest = std::max(furthest, out);
            }
        }
        // Guards the division below against zero and the share against too small a sample.
        ASSERT_GT(walking, 60 * 60) << "critters walked";
        // Counted per critter and frame: of 10,000, 199 outside pass and 200 fail.
        EXPECT_LT(double(outside) / double(walking), 0.02) << outside << " of " << walking << " critter-frames outside, "
                                                           << furthest << " units at most";
    }
}

}  // namespace
