// Sound players: play a clip through the audio source of a tagged object when a screen opens
// or, in the shooter, when the button they sit on is clicked. The clip plays once on top of
// what that source plays; the source's own clip and settings stay as they are.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace Platform {
class AudioClip;
}

namespace Vexmoor {

// The shooter's sound player.
class VexPlaySound : public Platform::Component {
    POCKET_COMPONENT(VexPlaySound)
public:
    Platform::AudioClip* sound = nullptr;
    bool playOnStart = true;
    bool playOnClick = false;
    std::string soundSourceTag = "Sound";

    // Plays at once if `playOnStart`; hooks PlaySound to this object's button if `playOnClick`.
    void Start() override;

    // Plays `sound` once on the tagged object's audio source, if both exist.
    void PlaySound();

    static void Describe(Platform::ClassBuilder<VexPlaySound>& b) {
        b.Field("sound", &VexPlaySound::sound);
        b.Field("playOnStart", &VexPlaySound::playOnStart);
        b.Field("playOnClick", &VexPlaySound::playOnClick);
        b.Field("soundSourceTag", &VexPlaySound::soundSourceTag);
        b.Op("PlaySound", &VexPlaySound::PlaySound);
    }
};

}  // namespace Vexmoor
