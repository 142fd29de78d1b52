// Look-at: turns an object's forward towards a target object or point, keeping the world's up
// as up, once at creation or every frame; optionally facing away (text that must read towards
// the camera). Each game carries its own copy of this family.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Vexmoor {

// The shooter's copy.
class VexLookAt : public Platform::Component {
    POCKET_COMPONENT(VexLookAt)
public:
    Platform::ObjectRef thisTransform;         // the object that turns: this one
    std::string lookAtTag = "MainCamera";      // used when lookAtObject is not set
    Platform::ObjectRef lookAtObject;
    Platform::Vec3 lookAtPosition{0};          // the point to look at without an object
    bool alwaysLookAtTarget = false;           // turn again every frame
    bool lookAwayFromTarget = false;           // face away from the target

    void Awake() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<VexLookAt>& b);
};

}  // namespace Vexmoor

namespace Pelbrook {

// The coin-chase game's copy; it behaves as the shooter's (the score popups face the camera).
class PelLookAt : public Platform::Component {
    POCKET_COMPONENT(PelLookAt)
public:
    Platform::ObjectRef thisTransform;
    std::string lookAtTag = "MainCamera";
    Platform::ObjectRef lookAtObject;
    Platform::Vec3 lookAtPosition{0};
    bool alwaysLookAtTarget = false;
    bool lookAwayFromTarget = false;

    void Awake() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<PelLookAt>& b);
};

}  // namespace Pelbrook
