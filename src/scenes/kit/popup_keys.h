// Opens a popup on Cancel (Escape, the pad's B, a phone's back gesture) and closes it on a
// second Cancel or its Close operation. While it is open the keys and game pad reach only the
// popup: the buttons of `screen` behind it leave navigation, and get it back on close, when the
// focus returns to the button that had it.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"

namespace Platform {
class Selectable;
}

namespace Scenes::Kit {

class PopupKeys : public Platform::Component {
    POCKET_COMPONENT(PopupKeys)
public:
    Platform::ObjectRef popup;          // the popup's canvas, hidden while closed
    Platform::ObjectRef firstSelected;  // the popup's button that takes the focus on opening
    Platform::ObjectRef screen;         // what the popup covers
    Platform::Name cancelButton{"Cancel"};

    // Cancel opens a closed popup and closes an open one.
    void Update() override;
    void Open();
    void Close();

    static void Describe(Platform::ClassBuilder<PopupKeys>& b) {
        b.Field("popup", &PopupKeys::popup);
        b.Field("firstSelected", &PopupKeys::firstSelected);
        b.Field("screen", &PopupKeys::screen);
        b.Field("cancelButton", &PopupKeys::cancelButton);
        b.Op("Open", &PopupKeys::Open);
        b.Op("Close", &PopupKeys::Close);
    }

private:
    std::vector<Platform::Ref<Platform::Selectable>> covered_;  // taken out of navigation while open
    Platform::ObjectRef focusBefore_;
};

}  // namespace Scenes::Kit
