/*
 * Polls input on each update and flips the round controller between its two aiming modes; with no
 * controller, or in a paused or finished game, the mode stays as it is.
 */
#include "scenes/shooter/pad_steering.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "shooter/controller/vex_game_controller.h"

namespace Scenes {

using namespace Platform;

void PadSteering::Update() {
    Vexmoor::VexGameController* controller = GetComponent<Vexmoor::VexGameController>();
    if (!controller || controller->isGameOver || controller->isPaused) return;
    if (!controller->UseJoyStick) {
        const float h = Input::GetAxisRaw(horizontalAxis), v = Input::GetAxisRaw(verticalAxis);
        // The combined length counts: a diagonal push of 0.25 on both axes is about 0.35 and
        // passes the default 0.3, though neither axis would alone.
        if (std::sqrt(h * h + v * v) > deadZone) controller->JoystickOn();
        return;
    }
    const EventSystem* events = EventSystem::current();
    if (Input::GetMouseButtonDown(0) && !(events && events->IsPointerOverGameObject()))
        controller->JoystickOff();
}

}  // namespace Scenes
