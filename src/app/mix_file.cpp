/*
 * Turns a run's 16-bit samples into a PCM WAV file. The header goes out first, its sizes worked
 * out from the sample count, then the samples, with each number written low byte first by Put32
 * and Put16. It all lands in a neighbour file that takes the final name only after a good flush,
 * so a failed write leaves whatever stood at the path untouched.
 */
#include "app/mix_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace App {
namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {char(v & 0xff), char(v >> 8)};
    out.write(bytes, 2);
}

}  // namespace

std::string WriteMixFile(const std::string& path, const std::vector<std::int16_t>& samples, int channels, int frequency) {
    const std::string partial = path + ".partial";
    const std::uint64_t dataBytes = std::uint64_t(samples.size()) * 2;
    // The RIFF size field is 32 bits wide and counts 36 header bytes after itself (8 + 4 + 16 + 4
    // + 4), so the samples may take at most 4294967259 bytes.
    if (dataBytes > 0xffffffffull - 36) return "--mix " + path + ": the run is too long for one WAV file";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return "--mix " + path + ": cannot write there";
        out.write("RIFF", 4);
        Put32(out, std::uint32_t(36 + dataBytes));
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);  // PCM
        Put16(out, std::uint16_t(channels));
        Put32(out, std::uint32_t(frequency));
        Put32(out, std::uint32_t(frequency * channels * 2));
        Put16(out, std::uint16_t(channels * 2));
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, std::uint32_t(dataBytes));
        for (std::int16_t s : samples) Put16(out, std::uint16_t(s));
        // Pushes out buffered bytes, so a full disk shows in the stream state before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(partial.c_str());
            return "--mix " + path + ": the write failed";
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::remove(partial.c_str());
        return "--mix " + path + ": " + error.message();
    }
    return {};
}

}  // namespace App
