/*
 * Polls one button and lets the popup's own active flag decide what it does, so there is no
 * separate open state to keep in step. Open records the old focus and the controls it silences;
 * Close works from those two records, so each opening should end through Close.
 */
#include "scenes/kit/popup_keys.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace Scenes::Kit {

using namespace Platform;

void PopupKeys::Update() {
    if (!Input::GetButtonDown(cancelButton)) return;
    const GameObject* shown = popup.Get();
    if (shown && shown->activeSelf()) Close();
    else Open();
}

void PopupKeys::Open() {
    GameObject* shown = popup.Get();
    if (!shown || shown->activeSelf()) return;
    EventSystem* events = EventSystem::current();
    focusBefore_ = events && events->currentSelectedGameObject() ? events->currentSelectedGameObject()->ref() : ObjectRef();
    covered_.clear();
    // Only Automatic controls are recorded, so one that was already None, such as the kit's pause
    // button, stays None after closing.
    if (GameObject* behind = screen.Get())
        for (Selectable* s : behind->GetComponentsInChildren<Selectable>())
            if (s->navigation == NavigationMode::Automatic) {
                s->navigation = NavigationMode::None;
                covered_.emplace_back(s);
            }
    shown->SetActive(true);
    if (events) events->SetSelectedGameObject(firstSelected.Get());
}

void PopupKeys::Close() {
    GameObject* shown = popup.Get();
    if (!shown || !shown->activeSelf()) return;
    shown->SetActive(false);
    // Entries are handles, so a control destroyed meanwhile yields null and is skipped.
    for (Ref<Selectable>& s : covered_)
        if (Selectable* back = s.Get()) back->navigation = NavigationMode::Automatic;
    covered_.clear();
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(focusBefore_.Get());
}

}  // namespace Scenes::Kit
