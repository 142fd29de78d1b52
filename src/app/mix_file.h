// Writes a headless run's offline mix (--mix) as a WAV file: 16-bit PCM, interleaved. The file
// is written whole or not at all (into a neighbour first, then renamed over FILE).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace App {

// Writes `samples` of `channels` channels at `frequency`; returns an error text, empty on success.
std::string WriteMixFile(const std::string& path, const std::vector<std::int16_t>& samples, int channels, int frequency);

}  // namespace App
