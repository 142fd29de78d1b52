// Keys and game pad on the shooter's stage menu: left and right page through the stages while
// the focus is on the stage card's row (start, previous, next), one stage per push; on the bottom
// row they move the focus as usual. Cancel goes back, as the back button does.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/name.h"

namespace Platform {
class Button;
}

namespace Scenes {

class StageMenuKeys : public Platform::Component {
    POCKET_COMPONENT(StageMenuKeys)
public:
    Platform::Ref<Platform::Button> startButton;
    Platform::Ref<Platform::Button> prevButton;
    Platform::Ref<Platform::Button> nextButton;
    Platform::Ref<Platform::Button> backButton;
    Platform::Name pagingAxis{"Horizontal"};
    Platform::Name cancelButton{"Cancel"};

    void OnEnable() override;
    // Gives the event system its horizontal axis back (the shop takes it while open).
    void OnDisable() override;
    // Pages on a push of the axis, goes back on Cancel, and decides whether left and right page
    // or move the focus in the next frame.
    void Update() override;

    static void Describe(Platform::ClassBuilder<StageMenuKeys>& b) {
        b.Field("startButton", &StageMenuKeys::startButton);
        b.Field("prevButton", &StageMenuKeys::prevButton);
        b.Field("nextButton", &StageMenuKeys::nextButton);
        b.Field("backButton", &StageMenuKeys::backButton);
        b.Field("pagingAxis", &StageMenuKeys::pagingAxis);
        b.Field("cancelButton", &StageMenuKeys::cancelButton);
    }

private:
    // True when the focus is on the card's row (or nowhere), where left and right page.
    bool FocusOnCard() const;
    bool latched_ = false;            // the axis is still held from the last page
    std::uint64_t enabledFrame_ = 0;  // a Cancel in this frame closed the shop, not the menu
};

}  // namespace Scenes
