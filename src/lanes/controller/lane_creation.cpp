// Lane creation: ordinary lanes drawn from the weighted list while the gate is open, then the
// finish lane once, and a drop on a new lane as its kind's item chance says.
#include <cmath>

#include "lanes/controller/dun_game_controller.h"
#include "platform/core/random.h"

namespace Dunmarra {

using namespace Platform;

bool DunGameController::LaneGateOpen() const {
    if (!victoryLane) return true;
    return lanesToVictory >= 1 && lanesCreated <= lanesToVictory;
}

void DunGameController::CreateLane() {
    World& world = gameObject().world();
    const Vec3 at(nextLanePosition, 0, 0);
    if (victoryLane && lanesToVictory >= 1 && lanesCreated >= lanesToVictory) {
        world.Instantiate(*victoryLane, at, Quat(1, 0, 0, 0));
        ++lanesCreated;
        return;
    }
    if (lanesList.empty()) return;
    const Types::Lane& lane = lanesList[std::size_t(Random::Range(0, int(lanesList.size())))];
    // A lane kind without a template still takes its place in the row, so the next lanes keep
    // their spacing; nothing is created for it.
    if (GameObject* laneTemplate = lane.laneObject.Get()) world.Instantiate(*laneTemplate, at, Quat(1, 0, 0, 0));
    if (Random::Value() < lane.itemChance && !objectDropList.empty()) {
        const int count = int(objectDropList.size());
        if (dropInSequence)
            currentDrop = (currentDrop >= 0 && currentDrop < count - 1) ? currentDrop + 1 : 0;
        else
            currentDrop = Random::Range(0, count);
        if (GameObject* drop = objectDropList[std::size_t(currentDrop)].Get()) {
            const int offset = objectDropOffset > 0 ? Random::Range(-objectDropOffset, objectDropOffset) : 0;
            world.Instantiate(*drop, at + Vec3(0, 0, float(offset)), drop->rotation());
        }
    }
    if (std::isfinite(lane.laneWidth)) nextLanePosition += lane.laneWidth;
    ++lanesCreated;
}

}  // namespace Dunmarra
