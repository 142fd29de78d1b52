// The three stages: "Level1" (Ashen Flats), "Level2" (Frost Hollow), "Level3" (Void Citadel).
// Each has more and harder rounds than the one before, its own enemy kinds and boss.
#include "platform/core/scene_registry.h"
#include "scenes/shooter/stage_builder.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::PrimitiveMesh;
using Platform::Vec3;

// Starts from a default StagePlan and sets only what this stage changes. It leaves out the look's
// light, breakableRockHealth and breakableRockScore, which the other two stages set, so a change
// to StagePlan's defaults for these shows up here first.
StagePlan AshenFlats() {
    StagePlan s;
    // The same string registers BuildLevel1 at the end, so rename both together. The menu and the
    // autoplay bot take their scene names from kStageNames, which has to agree as well.
    s.scene = "Level1";
    s.namePhrase = "Ashen Flats";
    // This assigns a whole new look: a field not named here goes back to its default, even if it
    // was set on an earlier line.
    s.look = {.sky = {0.2f, 0.13f, 0.14f, 1},
              .ground = {0.3f, 0.24f, 0.22f, 1},
              .arena = {0.42f, 0.34f, 0.29f, 1},
              .ring = {0.95f, 0.5f, 0.2f, 1},
              .rock = {0.46f, 0.43f, 0.41f, 1},
              .crackedRock = {0.58f, 0.4f, 0.3f, 1}};
    // Named fields must follow the order in which the struct declares them, so a new one such as
    // .eyes goes between .skin and .weight. Crawler and Runner name no damage and get the default.
    // The weights need no fixed total: they add up to 7 here, 8 in Frost Hollow and 9 in Void
    // Citadel.
    s.enemies = {
        {.name = "Crawler", .health = 3, .bonus = 10, .pace = 1, .size = 0.9f, .body = PrimitiveMesh::Sphere,
         .skin = {0.9f, 0.25f, 0.22f, 1}, .weight = 4},
        {.name = "Runner", .health = 3, .bonus = 15, .pace = 1.7f, .size = 0.85f, .body = PrimitiveMesh::Capsule,
         .skin = {0.95f, 0.78f, 0.2f, 1}, .weight = 2},
        {.name = "Brute", .health = 14, .bonus = 40, .damage = 2, .pace = 0.6f, .size = 1.25f, .body = PrimitiveMesh::Cube,
         .skin = {0.55f, 0.3f, 0.75f, 1}, .weight = 1},
    };
    s.boss = {.name = "Magmaw", .health = 90, .bonus = 400, .damage = 3, .pace = 0.55f, .size = 1.7f,
              .skin = {0.85f, 0.35f, 0.1f, 1}, .eyes = {1, 1, 0.5f, 1}};
    // These values go by position, so two swapped numbers would still compile. The flag and the
    // number after it are given together or both left to their defaults; here only the last round
    // has them.
    s.rounds = {{"ROUND 1", 8, 1.0f, 1.5f},
                {"ROUND 2", 10, 1.15f, 1.2f},
                {"FAST!", 10, 1.6f, 1.1f},
                {"FINAL", 12, 1.3f, 0.9f, true, 2.5f}};
    // Each position is on the ground plane (y is 0) and well away from the origin: the nearest,
    // (3.5, -3.5), is about 4.95 units out, which leaves the middle open.
    s.rocks = {{{-4.5f, 0, 3}, 1.1f, false}, {{5, 0, 4.5f}, 0.9f, true}, {{3.5f, 0, -3.5f}, 1.2f, false},
               {{-3.8f, 0, -4}, 0.8f, true}, {{0.5f, 0, 6.2f}, 1.0f, false}};
    s.itemDelay = 7;
    return s;
}

StagePlan FrostHollow() {
    StagePlan s;
    s.scene = "Level2";
    s.namePhrase = "Frost Hollow";
    // A deep ice floor, so the pale enemies and rocks stand out on it.
    s.look = {.sky = {0.08f, 0.12f, 0.2f, 1},
              .ground = {0.2f, 0.28f, 0.38f, 1},
              .arena = {0.28f, 0.38f, 0.5f, 1},
              .ring = {0.3f, 0.75f, 1, 1},
              .rock = {0.7f, 0.78f, 0.86f, 1},
              .crackedRock = {0.55f, 0.8f, 1, 1},
              .light = {0.9f, 0.95f, 1, 1}};
    // Only Skater and Yeti choose their own eyes; Frostling and Shard take the default colour.
    // Toughness is paid for in pace: Yeti has 19 health at pace 0.65, Skater 4 at 2.0.
    s.enemies = {
        {.name = "Frostling", .health = 3, .bonus = 15, .pace = 1, .size = 0.9f, .body = PrimitiveMesh::Sphere,
         .skin = {0.55f, 0.82f, 1, 1}, .weight = 4},
        {.name = "Skater", .health = 4, .bonus = 20, .pace = 2.0f, .size = 0.85f, .body = PrimitiveMesh::Capsule,
         .skin = {0.3f, 1, 0.85f, 1}, .eyes = {1, 0.4f, 0.4f, 1}, .weight = 2},
        {.name = "Yeti", .health = 19, .bonus = 60, .damage = 2, .pace = 0.65f, .size = 1.35f, .body = PrimitiveMesh::Cube,
         .skin = {0.92f, 0.94f, 0.98f, 1}, .eyes = {0.2f, 0.6f, 1, 1}, .weight = 1},
        {.name = "Shard", .health = 11, .bonus = 30, .pace = 1.4f, .size = 1.0f, .body = PrimitiveMesh::Cube,
         .skin = {0.8f, 0.5f, 1, 1}, .weight = 1},
    };
    s.boss = {.name = "Rimeclaw", .health = 170, .bonus = 600, .damage = 3, .pace = 0.6f, .size = 1.9f,
              .skin = {0.45f, 0.75f, 1, 1}, .eyes = {1, 0.3f, 0.3f, 1}};
    // Two rounds carry the flag here, the fourth and the last. The first numbers add up to 76,
    // against 40 in Ashen Flats and 102 in Void Citadel.
    s.rounds = {{"ROUND 1", 10, 1.2f, 1.3f},
                {"ROUND 2", 12, 1.35f, 1.1f},
                {"HORDE", 22, 1.25f, 0.5f},
                {"FAST!", 14, 2.0f, 0.85f, true, 2},
                {"FINAL", 18, 1.55f, 0.7f, true, 2.5f}};
    s.rocks = {{{-5, 0, 2}, 1.0f, true}, {{4.5f, 0, 3}, 1.2f, false}, {{-2.5f, 0, -5}, 1.0f, false},
               {{4, 0, -4}, 0.9f, true}, {{-1, 0, 5.5f}, 0.8f, true}, {{6.2f, 0, -0.5f}, 0.8f, false}};
    s.itemDelay = 8;
    // Set together with the score below: 350 for 80 health is about 4.4 points per health, against
    // 5 in Void Citadel (500 for 100).
    s.breakableRockHealth = 80;
    s.breakableRockScore = 350;
    return s;
}

StagePlan VoidCitadel() {
    StagePlan s;
    s.scene = "Level3";
    s.namePhrase = "Void Citadel";
    s.look = {.sky = {0.06f, 0.04f, 0.1f, 1},
              .ground = {0.16f, 0.13f, 0.22f, 1},
              .arena = {0.22f, 0.18f, 0.3f, 1},
              .ring = {0.8f, 0.3f, 1, 1},
              .rock = {0.3f, 0.27f, 0.36f, 1},
              .crackedRock = {0.45f, 0.25f, 0.55f, 1},
              .light = {0.85f, 0.8f, 1, 1}};
    s.enemies = {
        {.name = "Wisp", .health = 3, .bonus = 20, .pace = 1.1f, .size = 0.85f, .body = PrimitiveMesh::Sphere,
         .skin = {0.7f, 0.3f, 0.95f, 1}, .eyes = {0.4f, 1, 0.8f, 1}, .weight = 4},
        {.name = "Phantom", .health = 6, .bonus = 30, .pace = 1.8f, .size = 0.9f, .body = PrimitiveMesh::Capsule,
         .skin = {0.25f, 0.9f, 0.7f, 1}, .eyes = {1, 0.3f, 0.6f, 1}, .weight = 2},
        {.name = "Golem", .health = 20, .bonus = 80, .damage = 2, .pace = 0.6f, .size = 1.4f, .body = PrimitiveMesh::Cube,
         .skin = {0.35f, 0.32f, 0.45f, 1}, .eyes = {1, 0.5f, 0.1f, 1}, .weight = 2},
        {.name = "Hexer", .health = 13, .bonus = 45, .pace = 1.3f, .size = 1.05f, .body = PrimitiveMesh::Sphere,
         .skin = {0.95f, 0.3f, 0.45f, 1}, .weight = 1},
    };
    s.boss = {.name = "Voidmaw", .health = 180, .bonus = 900, .damage = 4, .pace = 0.65f, .size = 2.1f,
              .skin = {0.4f, 0.15f, 0.6f, 1}, .eyes = {0.4f, 1, 0.7f, 1}};
    // The hardest stage, yet one the starting unit can clear with care: the hordes come in
    // waves a steady gunner can thin, and the last boss outlasts a spray, not a plan.
    s.rounds = {{"ROUND 1", 12, 1.2f, 1.2f},
                {"ROUND 2", 14, 1.35f, 1.0f},
                {"HORDE", 20, 1.2f, 0.6f, true, 2},
                {"FAST!", 12, 1.9f, 0.9f},
                {"HORDE", 26, 1.4f, 0.5f},
                {"FINAL", 18, 1.6f, 0.7f, true, 3}};
    s.rocks = {{{-4.5f, 0, 3.5f}, 1.1f, true}, {{4.5f, 0, 4}, 1.0f, true}, {{4, 0, -3.8f}, 1.1f, false},
               {{-4.2f, 0, -3.5f}, 1.1f, false}, {{0, 0, 6}, 0.9f, true}, {{0, 0, -5.5f}, 0.9f, true}};
    s.itemDelay = 8;
    s.breakableRockHealth = 100;
    s.breakableRockScore = 500;
    return s;
}

// The plan is built anew each time the scene is built, and this temporary ends with the statement.
// Whatever must outlive the build has to be copied out of it, not pointed to.
void BuildLevel1(Platform::SceneContext& scene) { BuildShooterStage(scene, AshenFlats()); }
void BuildLevel2(Platform::SceneContext& scene) { BuildShooterStage(scene, FrostHollow()); }
void BuildLevel3(Platform::SceneContext& scene) { BuildShooterStage(scene, VoidCitadel()); }

// These objects register the stages as they are constructed, during static initialisation.
// Everything else here sits in the unnamed namespace, so they are the only way in from outside; a
// new stage needs its plan, its build function and one of these.
const Platform::SceneRegistration level1("Level1", &BuildLevel1);
const Platform::SceneRegistration level2("Level2", &BuildLevel2);
const Platform::SceneRegistration level3("Level3", &BuildLevel3);

}  // namespace
}  // namespace Scenes
