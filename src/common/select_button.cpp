/*
 * Hands the event system's selection to a chosen object whenever one of these components is
 * enabled, with the same steps for all three games.
 */
#include "common/select_button.h"

#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"

namespace Vexmoor {

void VexSelectButton::OnEnable() {
    Platform::EventSystem* events = Platform::EventSystem::current();
    // Without a current event system there is nothing to hold the selection.
    if (!events) return;
    if (Platform::GameObject* button = selectedButton.Get()) events->SetSelectedGameObject(button);
}

}  // namespace Vexmoor

namespace Dunmarra {

void DunSelectButton::OnEnable() {
    Platform::EventSystem* events = Platform::EventSystem::current();
    if (!events) return;
    // An empty handle leaves the present selection alone instead of clearing it.
    if (Platform::GameObject* button = selectedButton.Get()) events->SetSelectedGameObject(button);
}

}  // namespace Dunmarra

namespace Pelbrook {

void PelSelectButton::OnEnable() {
    Platform::EventSystem* events = Platform::EventSystem::current();
    if (!events) return;
    if (Platform::GameObject* button = selectedButton.Get()) events->SetSelectedGameObject(button);
}

}  // namespace Pelbrook
