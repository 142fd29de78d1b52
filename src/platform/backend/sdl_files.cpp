/*
 * Decodes WAV and image files into plain memory owned by the caller, and wraps a few small system
 * calls, all through SDL. A sound passes a check of its chunk lengths, then SDL's loader, then a
 * conversion to 16-bit samples in the machine's byte order; an image is loaded, converted to RGBA
 * and copied row by row. The outputs are written only once decoding has succeeded. No state is
 * kept between calls.
 */
#include "platform/resources/system_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace Platform {
namespace {

// Built from byte values, so the result is the same on a machine of either byte order: 24 08 00 00
// (hex) gives 0x824 = 2084.
std::uint32_t LittleEndian32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// Whether every chunk of a RIFF file fits in the file. SDL takes a chunk's length from its header
// and allocates that much before reading it, so a damaged header would ask for gigabytes.
bool ChunksFitTheFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        error = "cannot be read";
        return false;
    }
    std::uintmax_t at = 12;  // after "RIFF", the length and "WAVE"
    unsigned char header[8];
    while (at + 8 <= size && in.seekg(std::streamoff(at)) && in.read(reinterpret_cast<char*>(header), 8)) {
        const std::uintmax_t length = LittleEndian32(header + 4);
        // The loop condition keeps at + 8 within size, so this unsigned subtraction cannot wrap.
        // In a 100-byte file a chunk at 36 may hold at most 56 bytes.
        if (length > size - at - 8) {
            error = "damaged WAV file (a chunk runs past the end of the file)";
            return false;
        }
        // RIFF pads a chunk of odd length to an even one: 5 bytes at offset 12 put the next header
        // at 26.
        at += 8 + length + (length & 1);
    }
    return true;
}

}  // namespace

bool DecodeWavFile(const std::filesystem::path& file, DecodedSound& out, std::string& error) {
    if (!ChunksFitTheFile(file, error)) return false;
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &data, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes. The result
    // is 0 when no conversion is needed and negative on error.
    const int built = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                        format.channels, format.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return false;
    }
    // The conversion runs in place, so the buffer is sized for its largest stage: 8-bit samples,
    // for one, end up twice as long.
    std::vector<Uint8> buffer(std::size_t(bytes) * std::size_t(std::max(cvt.len_mult, 1)));
    // A file without samples may come with no data at all.
    if (bytes > 0) std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL sets len_cvt only when it converts; otherwise the loaded byte count stands. The division
    // below drops an odd last byte.
    const std::size_t outBytes = built > 0 ? std::size_t(cvt.len_cvt) : bytes;
    out.samples.resize(outBytes / sizeof(std::int16_t));
    if (!out.samples.empty()) std::memcpy(out.samples.data(), buffer.data(), out.samples.size() * sizeof(std::int16_t));
    out.channels = format.channels;
    out.frequency = format.freq;
    return true;
}

bool DecodeImageFile(const std::filesystem::path& file, DecodedImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "cannot read image \"" + file.string() + "\": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert image \"" + file.string() + "\": " + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // A surface row may be padded beyond width * 4 bytes, while the output is packed tight, so one
    // copy of the whole block would skew the image.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[std::size_t(y) * std::size_t(rgba->w) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// Empty when SDL cannot tell the folder. The path copies SDL's string, which is then SDL's to
// free.
std::filesystem::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

bool OpenUrlInBrowser(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

bool BigEndianMachine() { return SDL_BYTEORDER == SDL_BIG_ENDIAN; }

}  // namespace Platform
