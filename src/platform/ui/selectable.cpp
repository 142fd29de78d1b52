/*
 * Picks one state for a control from its flags and the pointer flags, then tints the target
 * graphic with that state's color. ApplyState expects the hover and press flags to be already set
 * for the current frame; Select only informs the event system, and the Selected tint follows when
 * ApplyState is told so.
 */
#include "platform/ui/selectable.h"

#include "platform/core/field_traits.h"
#include "platform/ui/event_system.h"

namespace Platform {

std::string ColorBlock::ToString() const {
    auto c = [](const Color& v) { return FieldTraits<Color>::ToString(v); };
    return "{normal " + c(normalColor) + ", highlighted " + c(highlightedColor) + ", pressed " + c(pressedColor) +
           ", selected " + c(selectedColor) + ", disabled " + c(disabledColor) + "}";
}

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

// The first match wins, so a pressed element that is also hovered and selected shows Pressed, and
// a non-interactable one shows Disabled whatever the pointers do.
void Selectable::ApplyState(bool selected) {
    if (!IsInteractable()) state_ = SelectionState::Disabled;
    else if (pressedOver_) state_ = SelectionState::Pressed;
    else if (hovered_) state_ = SelectionState::Highlighted;
    else if (selected) state_ = SelectionState::Selected;
    else state_ = SelectionState::Normal;
    // A graphic added after the button (outside a scene builder, where Awake runs at once) is
    // still found.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    Graphic* g = targetGraphic.Get();
    // The state is already stored by now, so state() is right even for a control without a
    // graphic.
    if (!g) return;
    Color c;
    switch (state_) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales alpha too: the default disabled alpha of 0.5 becomes 1 with a
    // multiplier of 2.
    const float k = colors.colorMultiplier;
    g->SetTint(Color{c.r * k, c.g * k, c.b * k, c.a * k});
}

}  // namespace Platform
