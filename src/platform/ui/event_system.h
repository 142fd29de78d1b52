// The scene's interface focus: the selected element (the one keys and the game pad act on), and
// the pointer-over-interface test that game code asks before it treats a press as aimed at the
// game world. Put one on an object of every scene with an interface; buttons take pointer clicks
// without it, but selection, key and game-pad navigation and Submit need it.
//
// Navigation: holding the horizontal or vertical axis beyond half way moves the selection to
// the nearest interactable selectable in that direction, once at once, again after
// `repeatDelay` seconds and then `inputActionsPerSecond` times a second while held (real time:
// menus work while the game is paused). The submit button presses the selected button.
// With nothing selected, the first move selects `firstSelectedGameObject` (else the first
// interactable selectable).
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/name.h"

namespace Platform {

class EventSystem : public Component {
    POCKET_COMPONENT(EventSystem)
public:
    ObjectRef firstSelectedGameObject;
    bool sendNavigationEvents = true;
    Name horizontalAxis{"Horizontal"};
    Name verticalAxis{"Vertical"};
    Name submitButton{"Submit"};
    Name cancelButton{"Cancel"};
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    float pixelDragThreshold = 10;  // a press that moves further starts a drag (scroll views)

    // The active event system of the running world, or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Selects `object` (nullptr: nothing).
    void SetSelectedGameObject(GameObject* object);

    // True if the mouse pointer (once the mouse has been used) or any finger on the screen is
    // over an interface element that catches the pointer, as of this frame's interface step.
    bool IsPointerOverGameObject() const;
    // The same for one pointer: -1 the mouse, otherwise a finger id.
    bool IsPointerOverGameObject(int pointerId) const;

    void Start() override;
    static void Describe(ClassBuilder<EventSystem>& b);

private:
    friend class UiSystem;
    ObjectRef selected_;
    int moveDirection_ = -1;  // the held navigation direction, -1 none
    double nextMoveTime_ = 0;
    bool repeating_ = false;
};

}  // namespace Platform
