// Sound players: play a clip through the audio source of a tagged object when a screen opens
// or, in the shooter, when the button they sit on is clicked. The clip plays once on top of
// what that source plays; the source's own clip and settings stay as they are.
#pragma once

#include <string>
#include <vector>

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

namespace Dunmarra {

// The lane game's sound player: a list of clips, one picked at random or by its index.
class DunPlaySound : public Platform::Component {
    POCKET_COMPONENT(DunPlaySound)
public:
    std::vector<Platform::AudioClip*> audioList;
    std::string audioSourceTag = "GameController";
    bool playOnStart = true;

    // Plays one random clip at once if `playOnStart`.
    void Start() override;

    // Plays a clip of the list picked at random.
    void PlaySound();
    // Plays the clip at `soundIndex`; an index outside the list plays nothing.
    void PlaySound(int soundIndex);

    // A message named PlaySound reaches one form or the other by its argument: none, or a number.
    static void Describe(Platform::ClassBuilder<DunPlaySound>& b) {
        b.Field("audioList", &DunPlaySound::audioList);
        b.Field("audioSourceTag", &DunPlaySound::audioSourceTag);
        b.Field("playOnStart", &DunPlaySound::playOnStart);
        b.Op("PlaySound", &DunPlaySound::PlaySoundByMessage);
    }

private:
    void PlaySoundByMessage(Platform::Arg arg);
    void PlayClip(Platform::AudioClip* clip);
};

}  // namespace Dunmarra

namespace Pelbrook {

// The coin-chase game's sound player: it plays once at set-up, after an optional delay in game
// time (so not while the game is paused).
class PelPlaySound : public Platform::Component {
    POCKET_COMPONENT(PelPlaySound)
public:
    Platform::AudioClip* sound = nullptr;
    bool playOnStart = true;
    float playDelay = 0;  // seconds of game time
    std::string soundSourceTag = "GameController";

    // Starts PlaySound if `playOnStart`.
    void Start() override;

    // Waits `playDelay`, then plays `sound` once on the tagged object's audio source.
    Platform::Routine PlaySound();

    static void Describe(Platform::ClassBuilder<PelPlaySound>& b) {
        b.Field("sound", &PelPlaySound::sound);
        b.Field("playOnStart", &PelPlaySound::playOnStart);
        b.Field("playDelay", &PelPlaySound::playDelay);
        b.Field("soundSourceTag", &PelPlaySound::soundSourceTag);
        b.Op("PlaySound", &PelPlaySound::PlaySound);
    }
};

}  // namespace Pelbrook
