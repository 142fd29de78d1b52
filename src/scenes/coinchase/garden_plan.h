// What makes the coin-chase garden: the play area, the levels, the enemy kinds, the items and
// power-ups, and the timings. The builder turns the plan into the scene; the plan is tuning.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Platform {
class Sprite;
}

namespace Scenes {

struct CritterKind {
    std::string name;
    float speed = 1;          // walking speed, units per second
    float wander = 4;         // seconds on one wander point
    float lawnMargin = 0;     // how far inside the fence its wander points stay
    float size = 1;           // scale of the model
    Platform::Color skin;
    Platform::Color spots;    // the shell's marks, the stripes
    int weight = 1;           // how often it is drawn among the enemies
    int shape = 0;            // 0 beetle, 1 bee, 2 hedgehog
};

// The five power-ups, in the controller's list order (items start them by index).
enum class Power { Double, Speed, Shield, Killer, Tiny, Count };

struct PowerPlan {
    Power power;
    const char* icon;   // names the HUD icon ("Icon" + this)
    Platform::Sprite& (*picture)();  // the icon's picture (one of the kit's icons)
    const char* phrase; // the how-to card's name for it
    Platform::Color color;
    float seconds;
    int weight;         // among the items
};

struct LevelPlan {
    int scoreToNextLevel;
    int enemyLimit;
};

struct GardenPlan {
    Platform::Rect area;  // edges: left, top, right, bottom
    std::vector<LevelPlan> levels;
    std::array<int, 3> starScores{};  // the score each star of the end screens asks for
    std::vector<CritterKind> critters;
    std::vector<PowerPlan> powers;
    int coinValue = 10;
    int gemValue = 30;
    int coinWeight = 14;
    int gemWeight = 4;
    float itemDelay = 0.7f;
    float itemLife = 9;     // seconds before an item blinks out
    float enemyDelay = 2.2f;
    float startDelay = 2.0f;  // the ready-go banner's length
    float characterSpeed = 4;
};

}  // namespace Scenes
