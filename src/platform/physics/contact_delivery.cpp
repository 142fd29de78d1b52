#include "platform/physics/contact_delivery.h"

#include "platform/core/game_object.h"

namespace Platform {

void DeliverTriggerEnters(std::span<const TouchTracker::Enter> enters) {
    for (const TouchTracker::Enter& enter : enters) {
        GameObject* a = enter.first.Get();
        GameObject* b = enter.second.Get();
        if (!a || !b || a->destroyed() || b->destroyed() || !a->activeInHierarchy() || !b->activeInHierarchy())
            continue;
        a->NotifyTriggerEnter(*b);
        // The first side may have done anything, but objects are only freed at the frame's end.
        if ((a = enter.first.Get()) && (b = enter.second.Get())) b->NotifyTriggerEnter(*a);
    }
}

}  // namespace Platform
