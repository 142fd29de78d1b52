// The one listener of the app: a master volume over every audio source (the sound switch of the
// menus turns it, or a source's own volume, off and on).
#pragma once

namespace Platform {

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
};

}  // namespace Platform
