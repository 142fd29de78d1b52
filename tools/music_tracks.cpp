// The track generator: renders the app's own tracks (scenes/music/track_book) with the
// synthesizer and writes each as a mono Ogg Vorbis file named by its title, at the
// synthesizer's sample rate and a low quality that keeps a two-minute track near half a
// megabyte. Built on request:
//
//   cmake --build build --target music-tracks && ./build/music-tracks assets/music
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "scenes/music/track_book.h"

namespace {

constexpr float kQuality = 0.2f;

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Encodes mono 16-bit samples at `rate` into `file`; false with a line on standard error.
bool Encode(const Platform::AudioClip& clip, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << "music-tracks: cannot write " << file.string() << "\n";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, clip.frequency(), kQuality) != 0) {
        std::cerr << "music-tracks: the encoder refuses " << clip.frequency() << " Hz\n";
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", clip.name.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number, so the same notes always give the same file.
    ogg_stream_init(&stream, 0x5eed);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    const auto& samples = clip.samples();
    constexpr std::size_t kChunk = 4096;
    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::min(kChunk, samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (std::size_t i = 0; i < n; ++i) buffer[0][i] = float(samples[at + i]) / 32768.0f;
            vorbis_analysis_wrote(&dsp, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    WritePage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: music-tracks FOLDER   (writes one .ogg per track, named by title)\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "music-tracks: cannot make " << folder.string() << ": " << error.message() << "\n";
        return 2;
    }
    for (const Scenes::Tracks::Score& score : Scenes::Tracks::Book()) {
        const auto clip = Platform::Synth::MakeSong(score.title, score.song);
        if (!clip) return 1;
        const std::filesystem::path file = folder / (score.title + ".ogg");
        if (!Encode(*clip, file)) return 1;
        std::cout << file.string() << ": " << clip->length() << " s, " << std::filesystem::file_size(file) / 1024
                  << " KiB\n";
    }
    return 0;
}
