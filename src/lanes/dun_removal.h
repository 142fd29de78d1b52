// Removal of lane pieces: after a time, or once the piece lies far enough behind the camera.
// Traffic, drops and lanes carry the distance one, so the road behind the player is cleared.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Dunmarra {

class DunRemoveAfter : public Platform::Component {
    POCKET_COMPONENT(DunRemoveAfter)
public:
    float removeAfter = 1;  // seconds left

    void Update() override;

    static void Describe(Platform::ClassBuilder<DunRemoveAfter>& b) { b.Field("removeAfter", &DunRemoveAfter::removeAfter); }
};

}  // namespace Dunmarra

// Declared outside the game's namespace, as scenes name it.
class DunRemoveAfterDistance : public Platform::Component {
    POCKET_COMPONENT(DunRemoveAfterDistance)
public:
    Platform::ObjectRef thisTransform;
    Platform::ObjectRef cameraObject;  // the object tagged "MainCamera", found at start
    float distance = 20;               // how far behind the camera, in x

    void Start() override;
    // Removes the object once its x is below the camera's x minus `distance`; without a camera
    // it removes nothing.
    void Update() override;

    static void Describe(Platform::ClassBuilder<DunRemoveAfterDistance>& b) {
        b.Field("thisTransform", &DunRemoveAfterDistance::thisTransform);
        b.Field("cameraObject", &DunRemoveAfterDistance::cameraObject);
        b.Field("distance", &DunRemoveAfterDistance::distance);
    }
};
