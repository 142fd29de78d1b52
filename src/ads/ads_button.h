// Keeps the button on its object pressable only while a rewarded video is ready (the revive
// button of a game-over screen). Without an ads manager the button keeps its state.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class Button;
}

namespace Ads {

class AdsButton : public Platform::Component {
    POCKET_COMPONENT(AdsButton)
public:
    Platform::Ref<Platform::Button> button;  // found on this object on the first frame

    void Update() override;

    static void Describe(Platform::ClassBuilder<AdsButton>& b) { b.Field("button", &AdsButton::button); }
};

}  // namespace Ads
