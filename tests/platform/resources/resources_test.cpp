/*
 * Checks how assets are found by key, listed under a path, built in code and reported when they
 * cannot be loaded. Tests write small sound files into a folder of their own, which the fixture
 * makes the asset directory, and load them by paths without extension. Loaded assets stay cached
 * under their key, so the fixture clears the cache before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "helpers/engine_fixture.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV file of `frames` silent samples at 8000 Hz.
void WriteWav(const fs::path& file, int frames) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in memory order, which matches the little-endian WAV format only on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes 36 remain, plus the
    // samples. 800 frames give 36 + 1600 = 1636.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes per second: 8000 samples of 2 bytes.
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int i = 0; i < frames; ++i) u16(0);
}

class ResourcesTest : public TestSupport::EngineFixture {
protected:
    ResourcesTest() {
        // The test name in the path keeps tests from sharing a folder; leftovers of an earlier run
        // are removed before use.
        dir = fs::temp_directory_path() / ("pocket-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        previous = Resources::AssetDirectory();
        Resources::SetAssetDirectory(dir);
        Resources::Clear();
    }
    ~ResourcesTest() override {
        // The previous directory is put back because the setting outlives this fixture.
        Resources::Clear();
        Resources::SetAssetDirectory(previous);
        fs::remove_all(dir);
    }
    fs::path dir, previous;
};

TEST_F(ResourcesTest, FindsAssetsByNameAndListsClipsUnderAPath) {
    WriteWav(dir / "music" / "Theme.wav", 16000);
    WriteWav(dir / "music" / "calm" / "Rain.wav", 8000);
    WriteWav(dir / "sounds" / "Laser.wav", 800);
    // Has no file and an empty name; it takes the name Synth from its key and is listed together
    // with the files.
    Resources::Add<AudioClip>("music/Synth", AudioClip::Silent("", 3));
    AudioClip* theme = Resources::Load<AudioClip>("music/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->name, "Theme");
    // 16000 frames at 8000 Hz last 2 seconds.
    EXPECT_FLOAT_EQ(theme->length(), 2);
    EXPECT_EQ(Resources::Load<AudioClip>("/music/Theme/"), theme);  // loaded once

    std::vector<std::string> names;
    for (AudioClip* c : Resources::LoadAll<AudioClip>("music")) names.push_back(c->name);
    // Capitals sort before small letters, so the subfolder calm comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"Synth", "Theme", "Rain"}));  // by key: music/Synth, music/Theme, music/calm/Rain
    EXPECT_EQ(Resources::LoadAll<AudioClip>("").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<AudioClip>("mus").empty());  // whole names only
    EXPECT_TRUE(Resources::LoadAll<AnimationClip>("music").empty());  // by type
}

TEST_F(ResourcesTest, MissingOrBrokenFilesGiveOneErrorNamingTheFile) {
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/Nothing"), nullptr);
    // One error for the whole lookup, although an asset may also be an .ogg file, as Broken is
    // below.
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, (dir / "sounds" / "Nothing.wav").string()));
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds" / "Broken.ogg") << "not a sound";
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/Broken"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Broken.ogg"));
    // A file that fails to load is left out of the list and does not appear as a null entry.
    EXPECT_TRUE(Resources::LoadAll<AudioClip>("sounds").empty());
    // A key may not climb out of the asset directory.
    EXPECT_EQ(Resources::Load<AudioClip>("../secret"), nullptr);
}

TEST_F(ResourcesTest, MakeBuildsAnAssetOnceUnderItsKey) {
    // Counts the builder's runs: the second Make finds the key taken and returns the same object
    // without calling it.
    int made = 0;
    auto make = [&](AnimationClip& c) {
        ++made;
        c.PositionKeys().Key(0.5f, Vec3(1));
    };
    AnimationClip& a = Resources::Make<AnimationClip>("fx/Spin", make);
    AnimationClip& b = Resources::Make<AnimationClip>("fx/Spin", make);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(a.name, "Spin");
    // The only key sits at 0.5 s, and the last key sets the length.
    EXPECT_FLOAT_EQ(a.length(), 0.5f);
    EXPECT_EQ(Resources::Find<AnimationClip>("fx/Spin"), &a);
}

}  // namespace
