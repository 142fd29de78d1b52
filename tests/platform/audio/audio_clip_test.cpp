/*
 * Writes small WAV and Ogg files, loads them with AudioClip::LoadFile and checks the resulting
 * clips. WAV samples are compared after loading, while the Ogg tests follow the later step: length
 * and format are known at load, but the samples are decoded from the file only when first asked
 * for, so the file still matters after loading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "helpers/sound_files.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    // The test's name is part of the folder, so tests running at the same time do not remove each
    // other's files.
    fs::path dir = fs::temp_directory_path() /
                   ("pocket-clips-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ~AudioClipTest() override { fs::remove_all(dir); }
};

TEST_F(AudioClipTest, WavFilesOfEitherDepthBecomeSixteenBitSamples) {
    struct Case {
        int bits, channels;
    };
    for (const Case& c : {Case{8, 1}, Case{16, 2}}) {
        std::vector<float> samples;
        // Odd entries are 0.5 and even ones -0.5; in stereo that makes the left channel negative
        // and the right positive. Counting by channels gives 4000 frames in both cases, half a
        // second at 8000 Hz.
        for (int i = 0; i < 4000 * c.channels; ++i) samples.push_back(i % 2 ? 0.5f : -0.5f);
        const fs::path file = dir / ("tone" + std::to_string(c.bits) + ".wav");
        TestSupport::WriteWav(file, samples, c.channels, 8000, c.bits);
        std::string error;
        auto clip = AudioClip::LoadFile(file, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->name, "tone" + std::to_string(c.bits));
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), 8000);
        EXPECT_FLOAT_EQ(clip->length(), 0.5f);
        // 0.5 of 32768 is 16384. The tolerance of 300 leaves room for 8-bit files, where one step
        // is 256 in 16-bit terms.
        EXPECT_NEAR(clip->samples()[1], 16384, 300) << c.bits;
        EXPECT_NEAR(clip->samples()[0], -16384, 300) << c.bits;
    }
}

TEST_F(AudioClipTest, AWavFileWithoutSamplesIsASilentClipOfNoLength) {
    const fs::path file = dir / "empty.wav";
    TestSupport::WriteWav(file, {}, 1, 22050, 16);
    std::string error;
    auto clip = AudioClip::LoadFile(file, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_EQ(clip->length(), 0);
}

TEST_F(AudioClipTest, OggFilesKnowTheirLengthAtLoadAndDecodeToItOnFirstUse) {
    TestSupport::WriteOgg(dir / "theme.ogg", 22050, 2, 22050);
    std::string error;
    auto clip = AudioClip::LoadFile(dir / "theme.ogg", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name, "theme");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 1);
    // Checked after the length was read, to show that asking for the length does not decode. The
    // next line, which needs the samples, does.
    EXPECT_FALSE(clip->decoded());
    EXPECT_EQ(clip->samplesPerChannel(), 22050);
    EXPECT_TRUE(clip->decoded());
    EXPECT_FLOAT_EQ(clip->length(), 1);
}

TEST_F(AudioClipTest, AnOggFileGoneOrChangedBeforeFirstUseLeavesItsClipSilentWithOneErrorLine) {
    struct Case {
        const char* what;
        bool replace;  // by a stereo file; else removed
        const char* says;
    };
    for (const Case& c : {Case{"removed", false, "cannot be read"},
                          Case{"replaced", true, "the file changed since it was loaded"}}) {
        const fs::path file = dir / (std::string(c.what) + ".ogg");
        TestSupport::WriteOgg(file, 8000, 1, 22050);
        std::string error;
        auto clip = AudioClip::LoadFile(file, error);
        ASSERT_NE(clip, nullptr) << error;
        fs::remove(file);
        // Same frame count and rate as before, so only the number of channels gives the change
        // away.
        if (c.replace) TestSupport::WriteOgg(file, 8000, 2, 22050);
        Log::SetEcho(false);
        // Starts the error count at zero for this case; two reads of the samples must then leave
        // exactly one line.
        Log::Clear();
        EXPECT_TRUE(clip->samples().empty()) << c.what;
        EXPECT_TRUE(clip->samples().empty()) << c.what;  // tried once, not again
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.says)) << c.what;
        // The length stays as it was at load, about 0.36 s, although there are no samples.
        EXPECT_FLOAT_EQ(clip->length(), 8000.0f / 22050) << c.what;
        Log::SetEcho(true);
    }
}

TEST_F(AudioClipTest, UnreadableFilesSayWhy) {
    // No sound file is written here, so the folder has to be made by hand.
    fs::create_directories(dir);
    std::string error;
    EXPECT_EQ(AudioClip::LoadFile(dir / "missing.wav", error), nullptr);
    EXPECT_FALSE(error.empty());
    // This file does not exist either, yet the message is about its kind: the extension is judged
    // before the file is opened. The exact match also shows that the earlier error text is
    // replaced, not added to.
    EXPECT_EQ(AudioClip::LoadFile(dir / "song.mp3", error), nullptr);
    EXPECT_EQ(error, "not a WAV or OGG file");
}

}  // namespace
