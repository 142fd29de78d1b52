/*
 * Switches the event system's navigation off while a fresh screen settles and back on afterwards;
 * holding_ remembers whether this component did the switching.
 */
#include "scenes/kit/settle_keys.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace Scenes::Kit {

using namespace Platform;

void SettleKeys::OnEnable() {
    EventSystem* events = EventSystem::current();
    // Navigation found already off is left alone: holding_ stays false, so Release won't turn it
    // on.
    if (!events || !events->sendNavigationEvents) return;
    events->sendNavigationEvents = false;
    holding_ = true;
    shownFor_ = 0;
}

void SettleKeys::OnDisable() { Release(); }

void SettleKeys::Update() {
    if (!holding_) return;
    shownFor_ += Time::unscaledDeltaTime();
    // Not a number counts as no wait at all.
    if (shownFor_ < settleSeconds) return;
    const EventSystem* events = EventSystem::current();
    // The time counted is kept, so release comes on the first frame with both axes at zero.
    if (events && (Input::GetAxisRaw(events->horizontalAxis) != 0 || Input::GetAxisRaw(events->verticalAxis) != 0)) return;
    Release();
}

void SettleKeys::Release() {
    if (!holding_) return;
    holding_ = false;
    if (EventSystem* events = EventSystem::current()) events->sendNavigationEvents = true;
}

}  // namespace Scenes::Kit
