/*
 * Runs particle systems in simulated time and checks particle counts, state flags and positions.
 * Tests on the fixture configure one system through Make, advance the engine with Seconds or
 * Frames, then read the component, so the expected counts follow from rate, bursts, lifetime and
 * elapsed time. The seed test builds its own engines, because the seed is an option given at
 * construction.
 */
#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"

namespace {
using namespace Platform;

class ParticleSystemTest : public TestSupport::EngineFixture {
protected:
    // The setup is a plain function pointer, so a lambda passed here cannot capture.
    ParticleSystem& Make(void (*setup)(ParticleSystem&)) {
        return world().CreateObject("Effect").AddComponent<ParticleSystem>(setup);
    }
};

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyParticlesPerSecond) {
    auto& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 30;
        p.startLifetime = 10;
    });
    Seconds(1);
    // 30 per second for one second, with a lifetime of 10 so that none has expired; the margin of
    // 1 allows for frame rounding.
    EXPECT_NEAR(ps.particleCount(), 30, 1);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmittingAndLivingParticlesFinishTheirLifetime) {
    auto& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 50;
        p.startLifetime = 0.5f;
    });
    Seconds(0.3f);
    ASSERT_GT(ps.particleCount(), 0);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isStopped()) << "particles still alive";
    // Longer than the 0.5 s lifetime, so even a particle born just before Stop has expired.
    Seconds(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    ps.Play();
    EXPECT_TRUE(ps.isEmitting());
}

TEST_F(ParticleSystemTest, ABurstOfANonLoopingSystemFiresOnceAndTheSystemThenFinishes) {
    auto& ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.rateOverTime = 0;
        p.startLifetime = 1;
        // At time 0, 25 particles, in 2 cycles 0.1 s apart: 25 after the first frame, 50 after 0.2
        // s more.
        p.bursts = {{0, 25, 2, 0.1f}};
    });
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 25);
    Seconds(0.2f);
    EXPECT_EQ(ps.particleCount(), 50) << "second cycle of the burst";
    Seconds(0.4f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
    // The second cycle, born at about 0.1 s, dies at about 1.1 s; some 1.6 s have passed by then.
    Seconds(1.0f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayingAgainWhilePlayingDoesNotRestartAndPausedTimeFreezesIt) {
    auto& ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.rateOverTime = 0;
        p.bursts = {{0, 10}};
        p.maxParticles = 12;
    });
    Frames(1);
    // A restart would fire the burst again and push the count past 10.
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 10);
    ps.Emit(5);
    EXPECT_EQ(ps.particleCount(), 12) << "capped at maxParticles";
    Time::SetTimeScale(0);
    const Vec3 before = ps.particles()[0].position;
    Frames(10);
    EXPECT_EQ(ps.particles()[0].position, before);
}

TEST_F(ParticleSystemTest, GravityPullsWorldSpaceParticlesDownAndColourFadesOverLifetime) {
    auto& ps = Make([](ParticleSystem& p) {
        p.simulationSpace = ParticleSpace::World;
        p.startSpeed = 0;
        p.gravityModifier = 1;
        p.rateOverTime = 0;
        p.startLifetime = 2;
        p.colorOverLifetime = true;
        p.playOnAwake = false;
    });
    ps.gameObject().SetPosition({0, 10, 0});
    ps.Emit(1);
    EXPECT_FALSE(ps.isPlaying());
    Seconds(1);
    const Particle& p = ps.particles()[0];
    EXPECT_LT(p.position.y, 10 - 4.0f);
    // One of its two seconds is over, so alpha is halfway from 1 to 0.
    EXPECT_NEAR(ps.ParticleColor(p).a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // A fresh engine for each call keeps random state from carrying over; the sphere shape and
    // speed range make positions depend on the seed.
    auto run = [](std::uint64_t seed) {
        EngineOptions options;
        options.seed = seed;
        Engine engine(options);
        auto& ps = engine.world().CreateObject("E").AddComponent<ParticleSystem>([](ParticleSystem& p) {
            p.shape = ParticleShape::Sphere;
            p.startSpeed = {1, 4};
        });
        for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
        return ps.particles()[2].position;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
