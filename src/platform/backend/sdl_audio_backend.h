// The sound device through SDL2_mixer: each voice (a source's clip or a one-shot sound) plays on a
// mixer channel of its own, converted once per clip and pitch to the device's format (SDL's
// resampler makes the pitch), with its volume, pausing and looping from any position.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace Platform {

// Opens the default sound device; nullptr, after one warning line, when there is none.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace Platform
