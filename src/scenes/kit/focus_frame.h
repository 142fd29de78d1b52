// A frame around the button that has the keyboard and game-pad focus, so that a player using
// arrows and Enter sees where Enter will land, also on a button that cannot be pressed now.
// The button's tint alone barely changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Scenes::Kit {

class FocusFrame : public Platform::Component {
    POCKET_COMPONENT(FocusFrame)
public:
    Platform::ObjectRef frame;  // shown while this object is the event system's selected element

    // Shows the frame while this button has the focus (pressable or not), hides it otherwise.
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<FocusFrame>& b) {
        b.Field("frame", &FocusFrame::frame);
    }
};

}  // namespace Scenes::Kit
