/*
 * Keeps two process-wide gains that start at 1. The setters turn NaN or infinity into 0, so
 * sources can multiply both in without checking them.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {
float g_volume = 1;
float g_ducking = 1;

float Gain(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) { g_volume = Gain(volume); }

float AudioListener::ducking() { return g_ducking; }

void AudioListener::SetDucking(float gain) { g_ducking = Gain(gain); }

}  // namespace Platform
