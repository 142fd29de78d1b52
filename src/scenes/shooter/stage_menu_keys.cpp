/*
 * Turns pushes of the paging axis into presses of the previous and next buttons, and Cancel into a
 * press of the back button. Update settles Cancel first, then looks up the focus, which decides
 * both the event system's horizontal axis and whether a push pages. The latch set by a page is
 * cleared once the axis reads zero.
 */
#include "scenes/shooter/stage_menu_keys.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace Scenes {

using namespace Platform;

void StageMenuKeys::OnEnable() {
    enabledFrame_ = Time::frameCount();
    // A key still held from the shop pages nothing until it is let go.
    latched_ = Input::GetAxisRaw(pagingAxis) != 0;
}

void StageMenuKeys::OnDisable() {
    if (EventSystem* events = EventSystem::current()) events->horizontalAxis = pagingAxis;
}

bool StageMenuKeys::FocusOnCard() const {
    const EventSystem* events = EventSystem::current();
    const GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) return true;
    for (const Ref<Button>& b : {startButton, prevButton, nextButton})
        if (const Button* button = b.Get(); button && &button->gameObject() == selected)
            return true;
    return false;
}

void StageMenuKeys::Update() {
    EventSystem* events = EventSystem::current();
    if (Input::GetButtonDown(cancelButton) && Time::frameCount() != enabledFrame_) {
        if (Button* back = backButton.Get()) back->Press();
        // Leaving here keeps one frame from both going back and paging.
        return;
    }
    const bool onCard = FocusOnCard();
    if (events) events->horizontalAxis = onCard ? Name() : pagingAxis;
    const float axis = Input::GetAxisRaw(pagingAxis);
    if (axis == 0) {
        latched_ = false;
        return;
    }
    if (latched_ || !onCard) return;
    latched_ = true;
    // The sign picks the side: above zero is next, below zero is previous.
    if (Button* page = (axis > 0 ? nextButton : prevButton).Get()) page->Press();
}

}  // namespace Scenes
