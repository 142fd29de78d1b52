// The components of the demo scene: a spinning cube, a spawner that copies an orb template on a
// timer and on "Submit", orbs that rise, report their points by named message and remove
// themselves, and a score that counts those messages. Small on purpose: the scene exercises the
// engine's core paths (per-frame update, routines, messages, templates, destruction).
#pragma once

#include "platform/core/engine.h"

namespace Scenes {

// Turns about y and counts whole turns, and the physics steps it has seen.
class DemoSpinner : public Platform::Component {
    POCKET_COMPONENT(DemoSpinner)
public:
    float degreesPerSecond = 90;
    int turns = 0;
    int physicsSteps = 0;
    void Update() override;
    void FixedUpdate() override { ++physicsSteps; }
    static void Describe(Platform::ClassBuilder<DemoSpinner>& b) {
        b.Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
        b.Field("turns", &DemoSpinner::turns);
        b.Field("physicsSteps", &DemoSpinner::physicsSteps);
    }

private:
    float angle_ = 0;
};

// Sums the points that orbs send with "AddScore" and keeps the best score in the stored setting
// "DemoHighScore".
class DemoScore : public Platform::Component {
    POCKET_COMPONENT(DemoScore)
public:
    int score = 0;
    int messages = 0;
    void AddScore(int points);
    static void Describe(Platform::ClassBuilder<DemoScore>& b) {
        b.Field("score", &DemoScore::score);
        b.Field("messages", &DemoScore::messages);
        b.Op("AddScore", &DemoScore::AddScore);
    }
};

// Copies `orbTemplate` every `interval` seconds, and `burstSize` more whenever "Submit" is
// pressed (or "Burst" is sent with a count).
class DemoSpawner : public Platform::Component {
    POCKET_COMPONENT(DemoSpawner)
public:
    Platform::ObjectRef orbTemplate;
    float interval = 0.5f;
    float spawnRadius = 3;
    int burstSize = 3;
    int spawned = 0;
    void Start() override;
    void Update() override;
    void Spawn();
    Platform::Routine Burst(int count);
    static void Describe(Platform::ClassBuilder<DemoSpawner>& b) {
        b.Field("orbTemplate", &DemoSpawner::orbTemplate);
        b.Field("interval", &DemoSpawner::interval);
        b.Field("spawnRadius", &DemoSpawner::spawnRadius);
        b.Field("burstSize", &DemoSpawner::burstSize);
        b.Field("spawned", &DemoSpawner::spawned);
        b.Op("Spawn", &DemoSpawner::Spawn);
        b.Op("Burst", &DemoSpawner::Burst);
    }

private:
    Platform::Routine SpawnLoop();
};

// Rises for `lifetime` seconds with its glow child pulsing, then sends its points to the object
// tagged "GameController" and destroys itself.
class DemoOrb : public Platform::Component {
    POCKET_COMPONENT(DemoOrb)
public:
    float speed = 1;
    float lifetime = 2;
    int points = 1;
    Platform::ObjectRef glow;  // a child of the orb: copies point at their own child
    void Start() override;
    void Update() override;
    static void Describe(Platform::ClassBuilder<DemoOrb>& b) {
        b.Field("speed", &DemoOrb::speed);
        b.Field("lifetime", &DemoOrb::lifetime);
        b.Field("points", &DemoOrb::points);
        b.Field("glow", &DemoOrb::glow);
    }

private:
    Platform::Routine Live();
};

}  // namespace Scenes
