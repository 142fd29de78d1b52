// Each game's bot plays 20 s with the sound mixed offline (--mix), as the device mixes it: no
// sample reaches full scale, and the mix keeps its loudness (the music about -21 dBFS, the games
// -16 to -19), so the headroom and the limiter took nothing a player hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;

struct Measure {
    int fullScale = 0;  // samples at the end of the 16-bit range
    double peakDb = -200, rmsDb = -200;
};

Measure MeasureWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Measure m;
    if (bytes.size() <= 44) return m;
    const std::size_t count = (bytes.size() - 44) / 2;
    double sum = 0;
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto s = std::int16_t(std::uint16_t(std::uint8_t(bytes[44 + 2 * i])) | std::uint16_t(std::uint8_t(bytes[45 + 2 * i]) << 8));
        if (s == 32767 || s == -32768) ++m.fullScale;
        peak = std::max(peak, std::abs(int(s)));
        sum += double(s) * s;
    }
    m.peakDb = 20 * std::log10(std::max(peak, 1) / 32768.0);
    m.rmsDb = 20 * std::log10(std::max(std::sqrt(sum / double(count)), 1e-3) / 32768);
    return m;
}

TEST(GameMix, NoBotGameClipsAndEachKeepsItsLoudness) {
    const struct {
        const char* scene;
        double quietest, loudest;  // the mix's RMS level, dBFS
    } cases[] = {
        {"Level1", -19, -15}, {"Level3", -19, -15}, {"DunLevel1", -20, -16},
        {"DunEndless", -20, -16}, {"PelGame", -20, -16}, {"Music", -23, -19.5},
    };
    TestSupport::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string file = folder.File(std::string(c.scene) + ".wav");
        const auto run = RunProcess(POCKET_BINARY, {"--headless", "--scene", c.scene, "--autoplay", "--seed", "1", "--seconds", "20",
                                                    "--mix", file});
        ASSERT_EQ(run.status, 0) << run.err;
        const Measure m = MeasureWav(file);
        EXPECT_EQ(m.fullScale, 0) << "peak " << m.peakDb << " dBFS";
        EXPECT_GE(m.rmsDb, c.quietest);
        EXPECT_LE(m.rmsDb, c.loudest);
    }
}

}  // namespace
