/*
 * Keeps the selected object and answers pointer-over-interface questions by passing them to the
 * current UiSystem. Start can fill the selection from firstSelectedGameObject, and Describe lists
 * the selection beside the navigation settings.
 */
#include "platform/ui/event_system.h"

#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace Platform {

// No pointer is kept here: each call asks the current world again.
EventSystem* EventSystem::current() { return World::Current().FindObjectOfType<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* object) { selected_ = ObjectRef(object); }

bool EventSystem::IsPointerOverGameObject() const {
    // Without an interface system the answer is false, so callers need no check of their own.
    const UiSystem* ui = UiSystem::Current();
    return ui && ui->IsAnyPointerOver();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const UiSystem* ui = UiSystem::Current();
    return ui && ui->IsPointerOver(pointerId);
}

void EventSystem::Start() {
    // A selection already set when Start runs is kept; the configured first object only fills an
    // empty one.
    if (!selected_ && firstSelectedGameObject) selected_ = firstSelectedGameObject;
}

void EventSystem::Describe(ClassBuilder<EventSystem>& b) {
    b.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    b.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    b.Field("horizontalAxis", &EventSystem::horizontalAxis);
    b.Field("verticalAxis", &EventSystem::verticalAxis);
    b.Field("submitButton", &EventSystem::submitButton);
    b.Field("cancelButton", &EventSystem::cancelButton);
    b.Field("inputActionsPerSecond", &EventSystem::inputActionsPerSecond);
    b.Field("repeatDelay", &EventSystem::repeatDelay);
    b.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    b.Field("currentSelectedGameObject", &EventSystem::selected_);
}

}  // namespace Platform
