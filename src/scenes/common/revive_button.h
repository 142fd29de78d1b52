// The revive button of a game-over screen: "WATCH A VIDEO TO CONTINUE", bound to GoVideoAds of
// the game's revive trigger (which sits on the button's own object). It starts disabled and
// AdsButton keeps it so, with a "loading" hint on it, until a rewarded video is ready; the keys
// and game pad reach it like any button once it can be pressed.
#pragma once

#include "ads/ads_button.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace Scenes {

// Makes the button, disabled, with its hint and AdsButton, filling `slot` (the end screen's
// revive slot, which this shows); MakeReviveButton adds the game's trigger and the binding.
Platform::Button& MakeReviveButtonIn(Platform::GameObject& slot);

// The button with `Trigger`, the game's revive trigger, on it.
template <class Trigger>
Platform::Button& MakeReviveButton(Platform::GameObject& slot) {
    Platform::Button& button = MakeReviveButtonIn(slot);
    button.gameObject().AddComponent<Trigger>();
    button.onClick.AddCall(button.gameObject().ref(), Platform::Name("GoVideoAds"));
    return button;
}

// Shows `hint` while `button` cannot be pressed, with the button's `label` moved up by `lift`
// to make room for it.
class LoadingHint : public Platform::Component {
    POCKET_COMPONENT(LoadingHint)
public:
    Platform::Ref<Platform::Button> button;
    Platform::ObjectRef hint;
    Platform::Ref<Platform::RectTransform> label;
    float lift = 8;

    void Update() override;

    static void Describe(Platform::ClassBuilder<LoadingHint>& b) {
        b.Field("button", &LoadingHint::button);
        b.Field("hint", &LoadingHint::hint);
        b.Field("label", &LoadingHint::label);
        b.Field("lift", &LoadingHint::lift);
    }
};

}  // namespace Scenes
