/*
 * A press on a non-interactable button stops before onClick runs; Describe lists the selectable
 * fields ahead of the button's own.
 */
#include "platform/ui/button.h"

namespace Platform {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Describe(ClassBuilder<Button>& b) {
    DescribeSelectable(b);
    b.Field("onClick", &Button::onClick);
}

}  // namespace Platform
