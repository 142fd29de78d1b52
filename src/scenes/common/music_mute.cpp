/*
 * Turns the stored sound volume into the mute flag of the music source: below 0.5 mutes, and an
 * unset value counts as 1.
 */
#include "scenes/common/music_mute.h"

#include "music/flexible_music_manager.h"
#include "platform/storage/settings.h"

namespace Scenes {

void MusicMute::Apply() {
    Music::FlexibleMusicManager* manager = Music::FlexibleMusicManager::instance();
    Platform::AudioSource* source = manager ? manager->audioSource.Get() : nullptr;
    // Covers a manager whose audioSource field is still empty; with no manager or source at all,
    // nothing changes.
    if (!source && manager) source = manager->GetComponent<Platform::AudioSource>();
    if (source) source->mute = Platform::Settings::GetFloat(stateSettingKey, 1) < 0.5f;
}

}  // namespace Scenes
