// The lane game's levels: "DunLevel1" (Meadow Crossing), won on the finish lane after a hundred
// lanes, and "DunEndless", whose lanes never end and whose death line hurries sooner.
#include "platform/core/scene_registry.h"
#include "scenes/lanes/lane_level_builder.h"
#include "scenes/lanes/lane_names.h"

namespace Scenes {
namespace {

LanePlan MeadowCrossing() {
    LanePlan p;
    p.scene = kLaneLevels[0].scene;
    p.titlePhrase = kLaneLevels[0].phrase;
    p.lanesToVictory = 100;
    p.weights = {.grass = 4, .road = 3, .river = 2, .rail = 1};
    return p;
}

LanePlan Endless() {
    LanePlan p;
    p.scene = kLaneLevels[1].scene;
    p.titlePhrase = kLaneLevels[1].phrase;
    p.weights = {.grass = 3, .road = 4, .river = 2, .rail = 2};
    p.carSpeed = {1.4f, 2.8f};
    p.logSpeed = {0.7f, 1.15f};
    p.trainPause = 4.5f;
    p.deathLineSpeed = 0.45f;
    p.deathLineSpeedIncrease = 0.06f;
    p.deathLineSpeedMax = 1.2f;
    p.levelUpEveryCoins = 8;
    p.look.sky = {0.45f, 0.6f, 0.85f, 1};
    p.look.grassLight = {0.62f, 0.8f, 0.35f, 1};
    p.look.grassDark = {0.56f, 0.74f, 0.31f, 1};
    return p;
}

void BuildLevel1(Platform::SceneContext& scene) { BuildLaneLevel(scene, MeadowCrossing()); }
void BuildEndless(Platform::SceneContext& scene) { BuildLaneLevel(scene, Endless()); }

const Platform::SceneRegistration level1(kLaneLevels[0].scene, &BuildLevel1);
const Platform::SceneRegistration endless(kLaneLevels[1].scene, &BuildEndless);

}  // namespace
}  // namespace Scenes
