// The lane game's sound effects, synthesized once and kept by the resource store.
#pragma once

#include <vector>

namespace Platform {
class AudioClip;
}

namespace Scenes {

struct LaneSounds {
    std::vector<Platform::AudioClip*> hops;  // one picked at random for each hop
    Platform::AudioClip* coin;
    Platform::AudioClip* bigCoin;
    Platform::AudioClip* squash;  // run over
    Platform::AudioClip* splash;  // into the water
    Platform::AudioClip* caught;  // by the death line
    Platform::AudioClip* bump;    // a hop pushed back
    Platform::AudioClip* horn;
    Platform::AudioClip* bell;    // the train's warning
    Platform::AudioClip* powerup;
    Platform::AudioClip* heart;
    Platform::AudioClip* levelUp;
    Platform::AudioClip* gameOver;
    Platform::AudioClip* victory;
};

LaneSounds LaneSoundSet();

}  // namespace Scenes
