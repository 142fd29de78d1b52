/*
 * Lets a card release the paused start, gives a button its click sound and turns the cancel button
 * into a button press. The objects involved are held through refs and looked up at the moment of
 * use, so one that no longer resolves is skipped.
 */
#include "scenes/coinchase/garden_widgets.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace Scenes {

using namespace Platform;

void HowToCard::Dismiss() {
    static const Name resume("Resume");
    if (GameObject* p = pause.Get()) p->SendMessage(resume);
    gameObject().SetActive(false);
}

void ClickSound(Button& button, GameObject& source, AudioClip* clip) {
    button.onClick.AddListener([from = source.ref(), clip] {
        if (GameObject* o = from.Get())
            if (AudioSource* audio = o->GetComponent<AudioSource>()) audio->PlayOneShot(clip);
    });
}

}  // namespace Scenes

namespace Scenes {

void PressOnCancel::Update() {
    static const Platform::Name cancel("Cancel");
    if (!Platform::Input::GetButtonDown(cancel)) return;
    if (Platform::Button* b = button.Get()) b->Press();
}

}  // namespace Scenes
