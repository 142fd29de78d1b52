#include "platform/physics/contact_delivery.h"

#include "platform/core/game_object.h"

namespace Platform {

void DeliverTriggerEnters(std::span<const TouchTracker::Enter> enters) {
    // The objects are scattered in memory: those of a few pairs ahead are asked for meanwhile.
    constexpr std::size_t kAhead = 4;
    for (std::size_t k = 0; k < enters.size(); ++k) {
        if (k + kAhead < enters.size()) {
            enters[k + kAhead].firstAt->PrefetchForDelivery();
            enters[k + kAhead].secondAt->PrefetchForDelivery();
        }
        const TouchTracker::Enter& enter = enters[k];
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
