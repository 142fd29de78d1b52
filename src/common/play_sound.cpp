/*
 * Plays clips as one-shots on the audio source of an object looked up by tag at the moment of
 * playing, so nothing caches that source. The first player calls PlaySound directly, from Start or
 * a button listener. In the second, both PlaySound forms choose a clip and meet in PlayClip, which
 * does the lookup. The third runs PlaySound as a routine, because it may have to wait. An empty
 * tag, or a missing clip, object or source, ends the attempt without a log entry.
 */
#include "common/play_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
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

namespace Dunmarra {

void DunPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void DunPlaySound::PlaySound() {
    if (audioSourceTag.empty() || audioList.empty()) return;
    // Relies on Range excluding its upper bound: three clips must give 0, 1 or 2. The empty-list
    // return above keeps the range from being empty.
    PlayClip(audioList[std::size_t(Platform::Random::Range(0, int(audioList.size())))]);
}

void DunPlaySound::PlaySound(int soundIndex) {
    if (audioSourceTag.empty() || soundIndex < 0 || soundIndex >= int(audioList.size())) return;
    PlayClip(audioList[std::size_t(soundIndex)]);
}

void DunPlaySound::PlaySoundByMessage(Platform::Arg arg) {
    // Index 0 is a real argument and plays the first clip; only a message without one picks at
    // random.
    if (arg.empty()) PlaySound();
    else PlaySound(arg.As<int>());
}

void DunPlaySound::PlayClip(Platform::AudioClip* clip) {
    if (!clip) return;
    Platform::GameObject* tagged = gameObject().world().FindWithTag(Platform::Name(audioSourceTag));
    if (!tagged) return;
    if (auto* source = tagged->GetComponent<Platform::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace Dunmarra

namespace Pelbrook {

void PelPlaySound::Start() {
    if (playOnStart) StartRoutine(PlaySound(), Platform::Name("PlaySound"));
}

Platform::Routine PelPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) co_return;
    const Platform::Name tag(soundSourceTag);
    // Checked before the wait too, so a tagged object that first appears during the delay gets no
    // sound.
    if (!gameObject().world().FindWithTag(tag)) co_return;
    if (playDelay > 0) co_await Platform::WaitForSeconds(playDelay);
    // Looked up again: the tagged object may have gone during the wait.
    Platform::GameObject* tagged = gameObject().world().FindWithTag(tag);
    if (!tagged || !sound) co_return;
    if (auto* source = tagged->GetComponent<Platform::AudioSource>()) source->PlayOneShot(sound);
}

}  // namespace Pelbrook
