// A lane's traffic: at start the lane creates a random number of moving objects from its
// templates, spread along its path one per slot, and from then on runs them from one end of the
// path to the other and wraps them back, for ever. With a pause (`moveDelay`) every object of
// the lane hides at the entry for the pause before each run, a warning showing in its last
// `warningTime` seconds. The objects are scene objects of their own, not children of the lane;
// the lane takes them with it when it is destroyed, so traffic needs no removal of its own.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Dunmarra {

class DunLane : public Platform::Component {
    POCKET_COMPONENT(DunLane)
public:
    // The most objects one lane runs: a range drawn from the author's numbers stays a lane's
    // worth of traffic.
    static constexpr int kMaxObjects = 64;

    Platform::ObjectRef thisTransform;
    Platform::Vec3 laneStart{0, 0, -7};  // path ends, as offsets from the lane's position
    Platform::Vec3 laneEnd{0, 0, 7};
    std::vector<Platform::ObjectRef> movingObjects;  // templates
    std::vector<Platform::ObjectRef> movingObjectsList;
    Platform::Vec2 movingObjectsNumber{1, 3};
    float minimumObjectGap = 1;
    Platform::Vec2 moveSpeed{0.5f, 1};  // after start, x is the lane's speed
    int moveDirection = 1;              // 1: start to end; -1: end to start
    bool randomDirection = true;
    bool forceReverse = false;
    float moveDelay = 0;
    float moveDelayCount = 0;
    Platform::ObjectRef warningEffect;
    float warningTime = 2;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(Platform::ClassBuilder<DunLane>& b);
};

}  // namespace Dunmarra
