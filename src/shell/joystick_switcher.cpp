/*
 * Switch flips the flag first, so that the message to the controller and the image's tint both
 * follow the new state. A controller that does not handle the message is tolerated.
 */
#include "shell/joystick_switcher.h"

#include "platform/ui/image.h"

namespace Shell {

using namespace Platform;

void JoystickSwitcher::OnEnable() {
    image = GetComponent<Image>();
    Show();
}

void JoystickSwitcher::Show() {
    if (Image* i = image.Get()) i->color = useJoystick ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
}

void JoystickSwitcher::Switch() {
    static const Name on("JoystickOn"), off("JoystickOff");
    useJoystick = !useJoystick;
    if (GameObject* target = controller.Get())
        target->SendMessage(useJoystick ? on : off, Arg(), SendMode::DontRequireReceiver);
    Show();
}

}  // namespace Shell
