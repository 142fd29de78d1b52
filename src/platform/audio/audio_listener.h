// The one listener of the app: a master volume over every audio source (the sound switch of the
// menus turns it, or a source's own volume, off and on), and a ducking gain on top of it that a
// screen over everything (an ad) lowers for a while without touching the player's volume.
#pragma once

namespace Platform {

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static float ducking();
    static void SetDucking(float gain);  // clamped to 0..1; 1 leaves the sound as it is
};

}  // namespace Platform
