/*
 * Writes test sounds in two ways: the WAV header and samples byte by byte, and the Ogg file by
 * running a generated tone through the Vorbis encoder and packing its packets into pages. Both
 * functions create the parent folders first and leave a closed file behind.
 */
#include "helpers/sound_files.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace TestSupport {

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int frequency,
              int bits) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytesPerSample = std::uint32_t(bits / 8);
    const std::uint32_t bytes = std::uint32_t(samples.size()) * bytesPerSample;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data.
    // 100 mono samples at 16 bits make 200 data bytes and a size of 236.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(std::uint16_t(channels));
    u32(std::uint32_t(frequency));
    // Bytes per second: 44100 Hz in stereo at 16 bits gives 176400.
    u32(std::uint32_t(frequency * channels) * bytesPerSample);
    u16(std::uint16_t(std::uint32_t(channels) * bytesPerSample));
    u16(std::uint16_t(bits));
    out.write("data", 4);
    u32(bytes);
    for (float s : samples) {
        // 8-bit WAV samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255. 16-bit
        // ones are signed, and 1 becomes 32767. Input beyond -1..1 is not clamped.
        if (bits == 8)
            out.put(char(std::uint8_t(std::lround(s * 127 + 128))));
        else
            u16(std::uint16_t(std::int16_t(std::lround(s * 32767))));
    }
}

void WriteOgg(const std::filesystem::path& file, int frames, int channels, int frequency) {
    std::filesystem::create_directories(file.parent_path());
    FILE* out = std::fopen(file.string().c_str(), "wb");
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, frequency, 0.1f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page og;
    ogg_packet header, comments, codebooks, op;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing forces the three header packets out even though their page is not full, so that the
    // audio starts on a fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, std::size_t(og.header_len), out);
        std::fwrite(og.body, 1, std::size_t(og.body_len), out);
    }
    // The whole tone is handed over in one piece, with the same wave in each channel.
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = 0.25f * std::sin(float(i) * 0.05f);
    vorbis_analysis_wrote(&vd, frames);
    // Writing zero frames marks the end of the stream. The encoder then releases its last blocks
    // and flags the final packet, which is what sets `eos` below.
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (!eos && vorbis_bitrate_flushpacket(&vd, &op)) {
            ogg_stream_packetin(&os, &op);
            while (ogg_stream_pageout(&os, &og)) {
                std::fwrite(og.header, 1, std::size_t(og.header_len), out);
                std::fwrite(og.body, 1, std::size_t(og.body_len), out);
                if (ogg_page_eos(&og)) eos = true;
            }
        }
    }
    // The block and the encoder state are cleared before `vi`, which the state still refers to.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(out);
}

}  // namespace TestSupport
