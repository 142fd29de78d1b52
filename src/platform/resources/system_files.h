// What the engine's services read from files or ask of the system: sound and image decoding, the
// program's own folder, and opening an address in the browser. Declared here, beside the
// services that use them, and carried out by the backend (through SDL, in sdl_files.cpp), so that
// no service outside the backend calls SDL or includes the backend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

struct DecodedSound {
    std::vector<std::int16_t> samples;  // interleaved, native byte order
    int channels = 0;
    int frequency = 0;
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// Reads a WAV file as 16-bit samples; false with `error` set when it cannot.
bool DecodeWavFile(const std::filesystem::path& file, DecodedSound& out, std::string& error);
// Reads a PNG (or any format SDL2_image knows) as RGBA; false with `error` set when it cannot.
bool DecodeImageFile(const std::filesystem::path& file, DecodedImage& out, std::string& error);
// The folder the program runs from, or empty when the system does not say.
std::filesystem::path ProgramFolder();
// Opens an address in the system's browser; false with `error` set when it cannot.
bool OpenUrlInBrowser(const std::string& url, std::string& error);
// Whether the machine stores numbers with the most significant byte first.
bool BigEndianMachine();

}  // namespace Platform
