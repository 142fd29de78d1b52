// The shooter's sound effects, synthesized once and kept by the resource store.
#pragma once

namespace Platform {
class AudioClip;
}

namespace Scenes {

struct ShooterSounds {
    Platform::AudioClip* shot;
    Platform::AudioClip* hit;
    Platform::AudioClip* enemyHurt;
    Platform::AudioClip* enemyDeath;
    Platform::AudioClip* playerHurt;
    Platform::AudioClip* playerDeath;
    Platform::AudioClip* pickup;
    Platform::AudioClip* rockBreak;
    Platform::AudioClip* roundAdvance;
    Platform::AudioClip* gameOver;
    Platform::AudioClip* victory;
};

// The clips, made on first use and found again afterwards.
ShooterSounds Sounds();

}  // namespace Scenes
