// Small scene components of the coin-chase screens: the how-to card that lets the paused start
// go and the click sound of a button.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AudioClip;
class Button;
}  // namespace Platform

namespace Scenes {

// The card over the paused start: Dismiss lets game time run (the scene's PelPause) and hides it.
class HowToCard : public Platform::Component {
    POCKET_COMPONENT(HowToCard)
public:
    Platform::ObjectRef pause;  // the object with the scene's PelPause

    void Dismiss();

    static void Describe(Platform::ClassBuilder<HowToCard>& b) {
        b.Field("pause", &HowToCard::pause);
        b.Op("Dismiss", &HowToCard::Dismiss);
    }
};

// Makes `button` play `clip` on the audio source of `source` whenever it is clicked.
void ClickSound(Platform::Button& button, Platform::GameObject& source, Platform::AudioClip* clip);

}  // namespace Scenes

namespace Scenes {

// Presses `button` when the cancel button (Escape, a pad's B, a phone's back) is pressed: the
// menu's way back.
class PressOnCancel : public Platform::Component {
    POCKET_COMPONENT(PressOnCancel)
public:
    Platform::Ref<Platform::Button> button;

    void Update() override;

    static void Describe(Platform::ClassBuilder<PressOnCancel>& b) { b.Field("button", &PressOnCancel::button); }
};

}  // namespace Scenes
