// Cancel (Escape, the pad's B, a phone's back gesture) presses a screen's back button, so every
// screen can be left the same way with any input device.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/name.h"

namespace Platform {
class Button;
}

namespace Scenes {

class CancelPresses : public Platform::Component {
    POCKET_COMPONENT(CancelPresses)
public:
    Platform::Ref<Platform::Button> button;
    Platform::Name cancelButton{"Cancel"};

    void Update() override;

    static void Describe(Platform::ClassBuilder<CancelPresses>& b) {
        b.Field("button", &CancelPresses::button);
        b.Field("cancelButton", &CancelPresses::cancelButton);
    }
};

}  // namespace Scenes
