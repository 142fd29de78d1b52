// The base of interface controls the pointer, keys and game pad can reach (buttons). A
// selectable shows its state by tinting its target graphic (by default the graphic on its own
// object):
//
//   Disabled     not interactable
//   Pressed      a pointer pressed it and is still over it
//   Highlighted  a pointer is over it
//   Selected     the event system's selected element (keyboard and game-pad focus)
//   Normal       otherwise
//
// A non-interactable selectable still catches the pointer (it is in the way), but does nothing.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace Platform {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9f, 0.9f, 0.9f, 1};
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    Color selectedColor{0.9f, 0.9f, 0.9f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    float colorMultiplier = 1;

    std::string ToString() const;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Automatic: keys and the game pad move to the nearest selectable in the pressed direction;
// None: navigation skips this one (the pointer still reaches it).
enum class NavigationMode { Automatic, None };

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    NavigationMode navigation = NavigationMode::Automatic;

    // Interactable, and on an active object with the component enabled.
    bool IsInteractable() const;
    // The state the last interface frame showed.
    SelectionState state() const { return state_; }
    // Makes this the event system's selected element (nothing without an event system).
    void Select();

    void Awake() override;

protected:
    template <class T>
    static void DescribeSelectable(ClassBuilder<T>& b) {
        b.Field("interactable", static_cast<bool T::*>(&Selectable::interactable));
        b.Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic));
        b.Field("colors", static_cast<ColorBlock T::*>(&Selectable::colors));
        b.Field("navigation", static_cast<NavigationMode T::*>(&Selectable::navigation));
    }

private:
    friend class UiSystem;
    // Works out the state from what the pointers did this frame and tints the target graphic.
    void ApplyState(bool selected);
    SelectionState state_ = SelectionState::Normal;
    bool hovered_ = false;      // this frame: a pointer is over it
    bool pressedOver_ = false;  // this frame: a pointer that pressed it is over it
};

}  // namespace Platform
