// The joystick switch of the shooter's and the coin-chase game's displays: a button that tells
// the game's controller to steer by the on-screen joystick (JoystickOn) or by the pointer
// (JoystickOff), and shows the choice by its image's colour: white while the joystick is in use,
// grey otherwise. The scene starts `useJoystick` at the controller's own mode.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Image;
}

namespace Shell {

class JoystickSwitcher : public Platform::Component {
    POCKET_COMPONENT(JoystickSwitcher)
public:
    bool useJoystick = false;
    Platform::ObjectRef controller;         // receives JoystickOn / JoystickOff; none: colour only
    Platform::Ref<Platform::Image> image;   // on this object, taken when it becomes active

    // Takes the image and shows the current choice.
    void OnEnable() override;
    // Flips the choice and tells the controller.
    void Switch();

    static void Describe(Platform::ClassBuilder<JoystickSwitcher>& b) {
        b.Field("useJoystick", &JoystickSwitcher::useJoystick);
        b.Field("controller", &JoystickSwitcher::controller);
        b.Field("image", &JoystickSwitcher::image);
        b.Op("Switch", &JoystickSwitcher::Switch);
    }

private:
    void Show();
};

}  // namespace Shell
