/*
 * Registers the component's four events as named fields; the component itself only holds them and
 * does not raise them.
 */
#include "platform/ui/pointer_events.h"

namespace Platform {

void PointerEvents::Describe(ClassBuilder<PointerEvents>& b) {
    b.Field("onPointerEnter", &PointerEvents::onPointerEnter);
    b.Field("onPointerExit", &PointerEvents::onPointerExit);
    b.Field("onPointerDown", &PointerEvents::onPointerDown);
    b.Field("onPointerUp", &PointerEvents::onPointerUp);
}

}  // namespace Platform
