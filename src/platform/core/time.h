// Time as the game sees it. Frame time is the unscaled step times the time scale; game time
// advances by frame time (and stands still at time scale 0), unscaled and real time never stop.
// Inside a physics step, deltaTime() is the physics step.
#pragma once

#include <cstdint>

namespace Platform {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();

    static TimeState& State();  // the running engine's clock
};

}  // namespace Platform
