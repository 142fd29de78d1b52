// What makes one shooter stage: its look, its enemy kinds and boss, its rounds and its rocks.
// The stage builder turns a plan into the scene; each stage's plan is tuning, nothing else.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/primitive_mesh.h"

namespace Scenes {

struct EnemyKind {
    std::string name;
    int health = 3;
    int bonus = 10;
    int damage = 1;
    float pace = 1;  // walking speed as a share of the round's enemy speed
    float size = 1;  // scale of the model
    Platform::PrimitiveMesh body = Platform::PrimitiveMesh::Sphere;
    Platform::Color skin;
    Platform::Color eyes{1, 0.95f, 0.6f, 1};
    int weight = 1;  // how often the kind is drawn among the stage's ordinary enemies
};

struct RoundPlan {
    std::string name;  // announcement, with a keyword "ROUND", "FAST", "HORDE" or "FINAL"
    int enemies;
    float speed;
    float delay;  // seconds between two enemies
    bool boss = false;
    float bossDelay = 2;
};

struct RockPlan {
    Platform::Vec3 position;
    float size = 1;
    bool breakable = false;
};

struct StageLook {
    Platform::Color sky;
    Platform::Color ground;
    Platform::Color arena;
    Platform::Color ring;
    Platform::Color rock;
    Platform::Color crackedRock;
    Platform::Color light{1, 0.96f, 0.9f, 1};
};

struct StagePlan {
    const char* scene = "";
    const char* namePhrase = "";  // the stage's name in the phrase tables
    StageLook look;
    std::vector<EnemyKind> enemies;
    EnemyKind boss;
    std::vector<RoundPlan> rounds;
    std::vector<RockPlan> rocks;
    float itemDelay = 8;
    float startDelay = 2.2f;
    int playerHealth = 5;
    bool autoShoot = true;             // holding the fire button keeps firing
    bool rotateBeforeShooting = true;  // shots leave once the unit faces the pointer
    int breakableRockHealth = 60;
    float breakableRockScore = 250;
};

}  // namespace Scenes
