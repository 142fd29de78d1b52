// Button focus: when a menu opens, hand keyboard and game-pad focus to one of its buttons, so
// that navigation and Submit start there.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Vexmoor {

// The shooter's button focus.
class VexSelectButton : public Platform::Component {
    POCKET_COMPONENT(VexSelectButton)
public:
    Platform::ObjectRef selectedButton;

    // Makes `selectedButton` the event system's selected element, when both exist.
    void OnEnable() override;

    static void Describe(Platform::ClassBuilder<VexSelectButton>& b) {
        b.Field("selectedButton", &VexSelectButton::selectedButton);
    }
};

}  // namespace Vexmoor

namespace Dunmarra {

// The lane game's button focus, the same as the shooter's.
class DunSelectButton : public Platform::Component {
    POCKET_COMPONENT(DunSelectButton)
public:
    Platform::ObjectRef selectedButton;

    void OnEnable() override;

    static void Describe(Platform::ClassBuilder<DunSelectButton>& b) {
        b.Field("selectedButton", &DunSelectButton::selectedButton);
    }
};

}  // namespace Dunmarra

namespace Pelbrook {

// The coin-chase game's button focus; it behaves as the shooter's.
class PelSelectButton : public Platform::Component {
    POCKET_COMPONENT(PelSelectButton)
public:
    Platform::ObjectRef selectedButton;

    // Makes `selectedButton` the event system's selected element, when both exist.
    void OnEnable() override;

    static void Describe(Platform::ClassBuilder<PelSelectButton>& b) {
        b.Field("selectedButton", &PelSelectButton::selectedButton);
    }
};

}  // namespace Pelbrook
