// What makes one lane level: how far the finish lies, how often each kind of lane comes, how fast
// the traffic runs, how the death line hurries, and the level's colours. The level builder turns
// a plan into the scene; each level's plan is tuning, nothing else.
#pragma once

#include "platform/core/math.h"

namespace Scenes {

struct LaneWeights {
    int grass = 4;
    int road = 4;
    int river = 2;
    int rail = 1;
};

struct LaneLook {
    Platform::Color sky{0.55f, 0.8f, 0.95f, 1};
    Platform::Color grassLight{0.55f, 0.82f, 0.38f, 1};
    Platform::Color grassDark{0.5f, 0.76f, 0.34f, 1};
    Platform::Color road{0.28f, 0.28f, 0.32f, 1};
    Platform::Color water{0.25f, 0.6f, 0.95f, 1};
    Platform::Color waterShine{0.4f, 0.72f, 1, 1};
    Platform::Color gravel{0.52f, 0.47f, 0.44f, 1};
};

struct LanePlan {
    const char* scene = "";
    const char* titlePhrase = "";  // the level's name in the phrase tables
    int lanesToVictory = 0;        // 0: no finish, the lanes go on for ever
    LaneWeights weights;
    Platform::Vec2 carSpeed{1.2f, 2.4f};
    Platform::Vec2 truckSpeed{0.9f, 1.6f};
    Platform::Vec2 logSpeed{0.6f, 1.1f};
    Platform::Vec2 trainSpeed{16, 20};
    float trainPause = 5.5f;        // seconds between two trains of a rail lane
    float deathLineSpeed = 0.35f;   // units per second its target runs ahead
    float deathLineSpeedIncrease = 0.05f;
    float deathLineSpeedMax = 0.9f;
    int levelUpEveryCoins = 10;
    LaneLook look;
};

}  // namespace Scenes
