// Debris: throws the pieces of its object apart when it appears (death and break effects).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Vexmoor {

class VexExplodeGibs : public Platform::Component {
    POCKET_COMPONENT(VexExplodeGibs)
public:
    Platform::ObjectRef thisTransform;
    std::vector<Platform::ObjectRef> gibObjects;  // the pieces, each with a rigid body
    Platform::Vec3 explosionCenter{0};            // blast centre, from the object's position
    float explosionPower = 10;

    void Start() override;

    static void Describe(Platform::ClassBuilder<VexExplodeGibs>& b);
};

}  // namespace Vexmoor
