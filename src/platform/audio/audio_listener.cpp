#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {
float g_volume = 1;
}

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) { g_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace Platform
