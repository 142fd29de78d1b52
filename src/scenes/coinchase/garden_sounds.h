// The coin-chase game's sounds, synthesized once and kept by the resource store.
#pragma once

namespace Platform {
class AudioClip;
}

namespace Scenes {

struct GardenSounds {
    Platform::AudioClip* coin;      // a coin picked up
    Platform::AudioClip* gem;       // a gem
    Platform::AudioClip* power;     // a power-up token
    Platform::AudioClip* kill;      // a critter popped by the red aura
    Platform::AudioClip* bump;      // a critter touched the character
    Platform::AudioClip* death;     // the character caught
    Platform::AudioClip* levelUp;
    Platform::AudioClip* gameOver;
    Platform::AudioClip* success;
    Platform::AudioClip* ready;     // the ready-go banner
    Platform::AudioClip* click;     // the screens' buttons
};

// The clips, made on first use and found again afterwards.
GardenSounds MakeGardenSounds();

}  // namespace Scenes
