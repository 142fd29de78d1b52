#include "platform/ui/pointer_on_collider.h"

#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_system.h"

namespace Platform {
namespace {
constexpr int kMousePointer = -1;  // the interface's id for the mouse pointer
}

void PointerOnColliderSystem::BeginFrame() {
    if (!input_) input_ = Engine::Current().GetSystem<InputSystem>();
    if (!input_) return;
    // One press per frame: the first finger that touched down, else the mouse. With a finger on
    // the screen mouse buttons are ignored, since window systems report a finger as a mouse too.
    int pointerId = kMousePointer;
    Vec2 pointer;
    bool pressed = false;
    if (Input::touchCount() > 0) {
        for (int i = 0, n = Input::touchCount(); i < n && !pressed; ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase != TouchPhase::Began) continue;
            pressed = true;
            pointerId = t.fingerId;
            pointer = t.position;
        }
    } else if (Input::GetMouseButtonDown(0)) {
        pressed = true;
        pointer = Input::mousePosition();
    }
    if (!pressed) return;
    // A press on the interface is the interface's.
    if (const UiSystem* ui = UiSystem::Current(); ui && ui->IsPointerOver(pointerId)) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    if (Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->farClipPlane - camera->nearClipPlane))
        hit.gameObject->NotifyPointerDown();
}

}  // namespace Platform
