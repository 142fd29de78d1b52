/*
 * Spawns orbs from two independent sources, a timed loop and a burst on Submit, which can overlap.
 * Each orb runs its own lifetime routine and reports to whatever object carries the controller
 * tag, so spawner, orb and score hold no pointers to one another. The names below must match the
 * operations and the tag set elsewhere.
 */
#include "scenes/demo/demo_components.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/saturate.h"
#include "platform/input/input.h"
#include "platform/storage/stored_values.h"

namespace Scenes {
namespace {
constexpr const char* kHighScoreKey = "DemoHighScore";
const Platform::Name kSubmit("Submit"), kBurst("Burst"), kAddScore("AddScore"), kGameController("GameController");
}

void DemoSpinner::Update() {
    const float step = degreesPerSecond * Platform::Time::deltaTime();
    gameObject().Rotate({0, step, 0});
    angle_ += step;
    // A loop because one long frame can pass several turns: from 0, a step of 800 adds two turns
    // and leaves 80. Negative speeds add none.
    while (angle_ >= 360) {
        angle_ -= 360;
        ++turns;
    }
}

void DemoScore::AddScore(int points) {
    score = Platform::SaturatingAdd(score, points);
    ++messages;
    Platform::Record<int>(kHighScoreKey).KeepBest(score);
}

void DemoSpawner::Start() { StartRoutine(SpawnLoop(), Platform::Name("SpawnLoop")); }

void DemoSpawner::Update() {
    if (Platform::Input::GetButtonDown(kSubmit)) StartRoutine(kBurst, burstSize);
}

void DemoSpawner::Spawn() {
    const Platform::GameObject* original = orbTemplate.Get();
    if (!original) return;
    // A square around the world's origin, not the spawner: radius 3 gives x and z between -3 and
    // 3.
    const Platform::Vec3 at(Platform::Random::Range(-spawnRadius, spawnRadius), 0,
                            Platform::Random::Range(-spawnRadius, spawnRadius));
    gameObject().world().Instantiate(*original, at, Platform::Quat(1, 0, 0, 0));
    ++spawned;
}

// A count of 3 spawns at about 0, 0.1 and 0.2 seconds; zero or less spawns nothing.
Platform::Routine DemoSpawner::Burst(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
        co_await Platform::WaitForSeconds(0.1f);
    }
}

Platform::Routine DemoSpawner::SpawnLoop() {
    while (true) {
        // Waiting first delays the first orb by one interval; the field is read afresh each round.
        co_await Platform::WaitForSeconds(interval);
        Spawn();
    }
}

void DemoOrb::Start() { StartRoutine(Live(), Platform::Name("Live")); }

void DemoOrb::Update() {
    gameObject().Translate({0, speed * Platform::Time::deltaTime(), 0}, true);
    if (Platform::GameObject* g = glow.Get()) {
        // Scale swings between 0.75 and 1.25, about once a second.
        const float pulse = 1 + 0.25f * std::sin(float(Platform::Time::time()) * 6);
        g->SetLocalScale(Platform::Vec3(pulse));
    }
}

Platform::Routine DemoOrb::Live() {
    co_await Platform::WaitForSeconds(lifetime);
    Platform::World& world = gameObject().world();
    // With no controller the points are lost, but the orb is still destroyed.
    if (Platform::GameObject* controller = world.FindWithTag(kGameController))
        controller->SendMessage(kAddScore, points, Platform::SendMode::RequireReceiver);
    world.Destroy(gameObject());
}

}  // namespace Scenes
