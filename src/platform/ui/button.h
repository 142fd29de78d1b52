// A push button: a click (press and release over the same button, a Submit on the selected
// button, or Press() from code) runs its onClick event while it is interactable.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform {

class Button : public Selectable {
    POCKET_COMPONENT(Button)
public:
    UiEvent onClick;

    // Clicks the button: runs onClick and returns true if the button is interactable and on an
    // active object; otherwise does nothing and returns false.
    bool Press();

    static void Describe(ClassBuilder<Button>& b);
};

}  // namespace Platform
