#include "scenes/kit/focus_frame.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace Scenes::Kit {

using namespace Platform;

void FocusFrame::LateUpdate() {
    GameObject* shown = frame.Get();
    if (!shown) return;
    const EventSystem* events = EventSystem::current();
    const Selectable* button = GetComponent<Selectable>();
    // A button that cannot be pressed now keeps its frame while it has the focus, so the
    // player always sees where the keys are.
    const bool focused = events && events->currentSelectedGameObject() == &gameObject() && button &&
                         button->isActiveAndEnabled();
    if (shown->activeSelf() != focused) shown->SetActive(focused);
}

}  // namespace Scenes::Kit
