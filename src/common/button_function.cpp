/*
 * Passes a press on one object to another as a named message. The Dunmarra relay polls the mouse
 * in Update and casts a ray from the main camera to decide whether it is pressed, while the
 * Pelbrook relay finds its receiver at start and sends when its operation is called.
 */
#include "common/button_function.h"

#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/core/game_object.h"

namespace Dunmarra {

using namespace Platform;

bool DunButtonFunction::PointerOnCollider() const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit)) return false;
    // Only the object the ray reports counts, so a press is ignored when the hit belongs to
    // another object.
    return hit.gameObject == &gameObject();
}

void DunButtonFunction::Update() {
    if (Time::deltaTime() <= 0) return;
    // The button is tested first, so no ray is cast while it is up.
    if (!Input::GetMouseButton(0) || !PointerOnCollider()) return;
    ExecuteFunction();
}

void DunButtonFunction::ExecuteFunction() {
    // The click does not depend on the message: it plays even when functionName is empty or the
    // target is gone.
    if (GameObject* source = soundSource.Get(); source && soundClick)
        if (auto* audio = source->GetComponent<AudioSource>()) audio->PlayOneShot(soundClick);
    if (functionName.empty()) return;
    if (GameObject* target = functionTarget.Get()) target->SendMessage(Name(functionName), Arg(functionParameter));
}

}  // namespace Dunmarra

namespace Pelbrook {

void PelButtonFunction::Start() {
    // A receiver that is already set wins over the tag search.
    if (targetObject) return;
    if (Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(targetTag))) targetObject = tagged;
}

void PelButtonFunction::ExecuteMouseDown() {
    if (mouseDownFunction.empty()) return;
    if (Platform::GameObject* target = targetObject.Get()) target->SendMessage(Platform::Name(mouseDownFunction), parameter);
}

}  // namespace Pelbrook
