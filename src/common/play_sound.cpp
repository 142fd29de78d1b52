#include "common/play_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace Vexmoor {

void VexPlaySound::Start() {
    if (playOnStart) PlaySound();
    if (!playOnClick) return;
    if (auto* button = GetComponent<Platform::Button>()) {
        // The listener holds a handle, not this component: a click after the object is gone
        // finds nothing to play.
        button->onClick.AddListener([self = Platform::Ref<VexPlaySound>(this)] {
            if (VexPlaySound* player = self.Get()) player->PlaySound();
        });
    }
}

void VexPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) return;
    Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(soundSourceTag));
    if (!tagged) return;
    if (auto* source = tagged->GetComponent<Platform::AudioSource>()) source->PlayOneShot(sound);
}

}  // namespace Vexmoor
