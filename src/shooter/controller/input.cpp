// Aiming and shooting: the pointer's ground point with the fire button, or the on-screen joystick
// with its shoot button.
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/core/plane.h"
#include "platform/ui/event_system.h"
#include "platform/ui/joystick.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/vex_player.h"

namespace Vexmoor {

using namespace Platform;

// The flag outlives the event: UpdateInput reads it on each call while the joystick is in use, so
// a held button keeps firing under autoShoot.
void VexGameController::PointerEnter() { joyButtonHold = true; }
void VexGameController::PointerExit() { joyButtonHold = false; }

void VexGameController::HoldShoot() {
    if (autoShoot && playerObject) playerObject->Shoot();
}

// The counterpart of HoldShoot: autoShoot decides which of the two fires, so a press never shoots
// through both.
void VexGameController::PressShoot() {
    if (!autoShoot && playerObject) playerObject->Shoot();
}

void VexGameController::JoystickOn() { UseJoyStick = true; }
void VexGameController::JoystickOff() { UseJoyStick = false; }

void VexGameController::UpdateInput() {
    Joystick* joystick = joystickControl.Get();
    if (UseJoyStick) {
        if (joystick) joystick->gameObject().SetActive(true);
        if (joystickButton) joystickButton->SetActive(true);
        if (VexPlayer* player = playerObject.Get(); player && joystick) {
            // The stick is an offset from the player on the ground axes: at (3, 0, 5) with the
            // stick at (1, 0) the target is (4, 0, 5).
            player->targetPosition = player->gameObject().position() + Vec3(joystick->Horizontal(), 0, joystick->Vertical());
            player->isRotating = true;
        }
        if (joyButtonHold) HoldShoot();
        return;
    }
    if (joystick) joystick->gameObject().SetActive(false);
    if (joystickButton) joystickButton->SetActive(false);
    // A pointer over the interface does not shoot, so a click on a button stays a click.
    if (EventSystem* events = EventSystem::current(); events && events->IsPointerOverGameObject()) return;
    // With autoShoot a held button shoots on each call, otherwise only the frame of the press
    // does.
    if (autoShoot ? Input::GetButton(shootButtonName_) : Input::GetButtonDown(shootButtonName_)) RotateAndShoot();
}

void VexGameController::RotateAndShoot() {
    VexPlayer* player = playerObject.Get();
    if (Camera* camera = Camera::main(); camera && player) {
        const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
        const Plane ground(Vec3(0, 1, 0), Vec3(0));
        // A ray that misses the ground, height 0, keeps the old target; the shot below does not
        // depend on a hit.
        if (float enter = 0; ground.Raycast(ray, enter)) {
            player->targetPosition = ray.GetPoint(enter);
            player->isRotating = true;
        }
    }
    if (!rotateBeforeShooting && player) player->Shoot();
}

}  // namespace Vexmoor
