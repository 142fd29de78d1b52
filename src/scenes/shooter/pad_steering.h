// Keys and the game pad play a stage too: pushing the arrows, W/A/S/D or the stick turns the
// controller's joystick mode on, in which the unit turns towards the pushed direction and fires
// once it faces it; a mouse press on the arena (not on the display) turns pointer aiming back on.
// The on-screen joystick reads the same axes while no finger holds it, and shows the push.
#pragma once

#include "platform/core/component.h"
#include "platform/core/name.h"

namespace Scenes {

class PadSteering : public Platform::Component {
    POCKET_COMPONENT(PadSteering)
public:
    Platform::Name horizontalAxis{"Horizontal"};
    Platform::Name verticalAxis{"Vertical"};
    float deadZone = 0.3f;  // a push shorter than this does not switch

    // Switches the round controller on this object between pointer and joystick mode.
    void Update() override;

    static void Describe(Platform::ClassBuilder<PadSteering>& b) {
        b.Field("horizontalAxis", &PadSteering::horizontalAxis);
        b.Field("verticalAxis", &PadSteering::verticalAxis);
        b.Field("deadZone", &PadSteering::deadZone);
    }
};

}  // namespace Scenes
