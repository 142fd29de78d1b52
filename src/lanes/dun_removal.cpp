/*
 * Checks each frame whether an object's time is up or the camera has left it behind, and destroys
 * it then.
 */
#include "lanes/dun_removal.h"

#include "lanes/lane_keys.h"
#include "platform/core/time.h"

namespace Dunmarra {

void DunRemoveAfter::Update() {
    removeAfter -= Platform::Time::deltaTime();
    // An object already marked destroyed is not destroyed twice.
    if (removeAfter <= 0 && !gameObject().destroyed()) gameObject().world().Destroy(gameObject());
}

}  // namespace Dunmarra

void DunRemoveAfterDistance::Start() {
    thisTransform = gameObject().ref();
    cameraObject = gameObject().world().FindWithTag(Platform::Name(Dunmarra::Keys::kMainCamera));
}

void DunRemoveAfterDistance::Update() {
    const Platform::GameObject* camera = cameraObject.Get();
    if (!camera || gameObject().destroyed()) return;
    // With the camera at x 30 and a distance of 20, pieces below x 10 go.
    if (gameObject().position().x < camera->position().x - distance) gameObject().world().Destroy(gameObject());
}
