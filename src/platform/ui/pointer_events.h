// Pointer events of one interface element for scene bindings: the pointer (mouse or finger)
// entering and leaving the element or its children, pressing and releasing on it. A finger
// enters when it touches down on the element and leaves when it lifts. Presses and releases
// reach the element even when a button inside it takes the click.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class PointerEvents : public Component {
    POCKET_COMPONENT(PointerEvents)
public:
    UiEvent onPointerEnter;
    UiEvent onPointerExit;
    UiEvent onPointerDown;
    UiEvent onPointerUp;

    static void Describe(ClassBuilder<PointerEvents>& b);
};

}  // namespace Platform
