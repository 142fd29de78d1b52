// "PelGame": the coin-chase garden. Pip runs after the player's finger, mouse, keys or stick
// across a fenced lawn, picks up coins and gems, and dodges the critters that rise out of red
// rings and wander about. Six levels, each letting more critters out; power-ups double the score,
// speed Pip up into flight, shield it, give it a red aura that pops critters, or make it tiny.
#include "coinchase/coinchase_keys.h"
#include "coinchase/types/game_area.h"
#include "platform/core/scene_registry.h"
#include "scenes/coinchase/garden_builder.h"
#include "scenes/kit/icons.h"

namespace Scenes {
namespace {

using Platform::Color;

GardenPlan Garden() {
    GardenPlan g;
    g.area = Pelbrook::Types::GameArea(-6.5f, 5.0f, 6.5f, -4.0f);
    g.levels = {{150, 2}, {400, 3}, {750, 4}, {1200, 5}, {1800, 6}, {2500, 7}};
    // A star for reaching the third level, for the fifth, and for clearing the garden.
    g.starScores = {400, 1200, 2500};
    // A critter walks on and turns half a radian a second, so it swings out by twice its speed
    // past the point it heads for, and circles a point inside its turn at that radius: each
    // wanders among points twice that far inside the fence, at a speed that leaves such points.
    g.critters = {
        {.name = "Beetle", .speed = 1.0f, .wander = 4, .lawnMargin = 4.0f, .size = 1.0f, .skin = {0.85f, 0.18f, 0.16f, 1},
         .spots = {0.1f, 0.08f, 0.08f, 1}, .weight = 3, .shape = 0},
        {.name = "Bee", .speed = 1.1f, .wander = 2.5f, .lawnMargin = 4.4f, .size = 0.85f, .skin = {1, 0.8f, 0.15f, 1},
         .spots = {0.12f, 0.1f, 0.08f, 1}, .weight = 2, .shape = 1},
        {.name = "Hedgehog", .speed = 0.7f, .wander = 6, .lawnMargin = 2.8f, .size = 1.25f, .skin = {0.6f, 0.42f, 0.28f, 1},
         .spots = {0.3f, 0.2f, 0.14f, 1}, .weight = 1, .shape = 2},
    };
    g.powers = {
        {Power::Double, "Double", &Kit::Icons::Double, "DOUBLE SCORE", {0.35f, 0.6f, 1, 1}, 10, 1},
        {Power::Speed, "Speed", &Kit::Icons::Speed, "SPEED", {1, 0.85f, 0.2f, 1}, 6, 1},
        {Power::Shield, "Shield", &Kit::Icons::Shield, "SHIELD", {0.45f, 0.95f, 1, 1}, 6, 1},
        {Power::Killer, "Aura", &Kit::Icons::Flame, "RED AURA", {1, 0.3f, 0.25f, 1}, 6, 1},
        {Power::Tiny, "Tiny", &Kit::Icons::Shrink, "TINY", {0.95f, 0.45f, 0.85f, 1}, 7, 1},
    };
    return g;
}

void BuildPelGame(Platform::SceneContext& scene) { BuildGarden(scene, Garden()); }

const Platform::SceneRegistration registration(Pelbrook::Keys::kGameScene, &BuildPelGame);

}  // namespace
}  // namespace Scenes
