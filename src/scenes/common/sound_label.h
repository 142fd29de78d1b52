// The sound button's label names its state ("SOUND ON" / "SOUND OFF"): the dimmed fill alone
// is easy to miss.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Platform {
class Text;
}

namespace Scenes {

class SoundLabel : public Platform::Component {
    POCKET_COMPONENT(SoundLabel)
public:
    Platform::Ref<Platform::Text> label;

    // Follows the first sound switch on this object (the shooter's, the lane game's or the coin-chase game's).
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<SoundLabel>& b) {
        b.Field("label", &SoundLabel::label);
    }

private:
    bool written_ = false;
    bool shownOn_ = false;
};

}  // namespace Scenes
