/*
 * Turns a press that begins in this frame into NotifyPointerDown on the nearest collider's object,
 * found by a ray from the main camera through the pointer.
 */
#include "platform/physics/pointer_on_collider.h"

#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"

namespace Platform {

void PointerOnColliderSystem::BeginFrame() {
    if (!input_) input_ = Engine::Current().GetSystem<InputSystem>();
    if (!input_) return;
    // One press per frame: the mouse, else the first finger that touched down.
    Vec2 pointer;
    bool pressed = Input::GetMouseButtonDown(0);
    if (pressed) {
        pointer = Input::mousePosition();
    } else {
        // The first finger in the Began phase ends the loop; held fingers are passed over.
        for (int i = 0, n = Input::touchCount(); i < n && !pressed; ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began) {
                pressed = true;
                pointer = t.position;
            }
        }
    }
    if (!pressed) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    // With clip planes at 0.5 and 100 the ray reaches 99.5 units.
    if (Physics::Raycast(camera->ScreenPointToRay(pointer), hit, camera->farClipPlane - camera->nearClipPlane))
        hit.gameObject->NotifyPointerDown();
}

}  // namespace Platform
