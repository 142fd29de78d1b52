/*
 * Polls the cancel button every frame and, on the frame it goes down, presses the linked button if
 * that still exists.
 */
#include "scenes/common/cancel_presses.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace Scenes {

void CancelPresses::Update() {
    if (!Platform::Input::GetButtonDown(cancelButton)) return;
    if (Platform::Button* b = button.Get()) b->Press();
}

}  // namespace Scenes
