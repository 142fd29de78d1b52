// The target point from input. In joystick mode it is the character's position plus the stick's
// push; otherwise the keys (arrows, W/A/S/D, a game pad's stick) keep it a step ahead of the
// character, and the pointer (mouse or finger, while "Fire1" is held off the screen's buttons)
// puts it where the pointer's ray meets the ground. Keys win over the pointer in the same frame;
// the pointer takes over again once it moves, is pressed or touches.
#include "coinchase/controller/pel_game_controller.h"
#include "coinchase/types/game_area.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/joystick.h"

namespace Pelbrook {

using namespace Platform;

namespace {
const Name kHorizontal("Horizontal");
const Name kVertical("Vertical");
const Name kMouseX("Mouse X");
const Name kMouseY("Mouse Y");
const Name kFire("Fire1");
constexpr float kKeyStep = 0.2f;  // how far ahead of the character a held key puts the target
}  // namespace

void PelGameController::JoystickOn() { UseJoyStick = true; }
void PelGameController::JoystickOff() { UseJoyStick = false; }

void PelGameController::UpdateTarget() {
    Joystick* joystick = joystickControl.Get();
    if (UseJoyStick) {
        if (joystick) {
            joystick->gameObject().SetActive(true);
            if (GameObject* character = Character())
                targetPosition = character->position() + Vec3(joystick->Horizontal(), 0, joystick->Vertical());
        }
        return;
    }
    if (joystick) joystick->gameObject().SetActive(false);
    if (Input::GetAxisRaw(kMouseX) != 0 || Input::GetAxisRaw(kMouseY) != 0 || Input::GetMouseButtonDown(0) ||
        Input::touchCount() > 0)
        usingMouse = true;
    if (Input::GetAxisRaw(kHorizontal) != 0 || Input::GetAxisRaw(kVertical) != 0) {
        usingMouse = false;
        KeyStep();
    } else if (usingMouse) {
        PointerStep();
    } else {
        KeyStep();
    }
}

void PelGameController::PointerStep() {
    if (!Input::GetButton(kFire)) return;
    if (EventSystem* events = EventSystem::current(); events && events->IsPointerOverGameObject()) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    if (float enter = 0; groundPlane.Raycast(ray, enter)) targetPosition = ray.GetPoint(enter);
}

void PelGameController::KeyStep() {
    GameObject* character = Character();
    if (!character || isPaused) return;
    const Vec3 at = character->position();
    if (Input::GetAxisRaw(kHorizontal) > 0) targetPosition.x = at.x + kKeyStep;
    if (Input::GetAxisRaw(kHorizontal) < 0) targetPosition.x = at.x - kKeyStep;
    if (Input::GetAxisRaw(kVertical) > 0) targetPosition.z = at.z + kKeyStep;
    if (Input::GetAxisRaw(kVertical) < 0) targetPosition.z = at.z - kKeyStep;
}

void PelGameController::ClampTarget() {
    const Rect& area = gameAreaLimits;
    if (targetPosition.x < Types::LeftEdge(area)) targetPosition.x = Types::LeftEdge(area);
    if (targetPosition.z < Types::BottomEdge(area)) targetPosition.z = Types::BottomEdge(area);
    if (targetPosition.x > Types::RightEdge(area)) targetPosition.x = Types::RightEdge(area);
    if (targetPosition.z > Types::TopEdge(area)) targetPosition.z = Types::TopEdge(area);
}

}  // namespace Pelbrook
