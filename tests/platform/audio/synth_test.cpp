/*
 * Checks sound synthesis from three sides: note names turned into frequencies, single tones
 * rendered to clips, and note strings rendered to songs. Expected values are worked out by hand,
 * so a change in tuning, sample rate, fade or mixing shows up as a number. Refused songs are
 * judged by the null clip and by the shared log, which is cleared before each try.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "helpers/engine_fixture.h"
#include "platform/audio/synth.h"

using namespace Platform;

namespace {

using SynthTest = TestSupport::EngineFixture;

TEST_F(SynthTest, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        float hz;
    };
    // An expected 0 marks a name that cannot be read: an unknown letter, a missing octave, a
    // two-digit octave or trailing text.
    for (const Case& c : {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.626f}, Case{"C#5", 554.365f},
                          Case{"Eb3", 155.563f}, Case{"B0", 30.868f}, Case{"H4", 0}, Case{"A", 0}, Case{"A10", 0},
                          Case{"A4x", 0}, Case{"", 0}})
        EXPECT_NEAR(Synth::NoteFrequency(c.note), c.hz, 0.01f) << c.note;
}

TEST_F(SynthTest, ATonesClipHasItsDurationAndStaysInRange) {
    auto clip = Synth::MakeClip("Laser", {.wave = Synth::Wave::Square, .frequency = 1200, .endFrequency = 200,
                                          .duration = 0.15f, .volume = 1});
    EXPECT_EQ(clip->name, "Laser");
    EXPECT_NEAR(clip->length(), 0.15f, 1.0f / Synth::kSampleRate);
    EXPECT_EQ(clip->frequency(), Synth::kSampleRate);
    const auto& s = clip->samples();
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
    EXPECT_GT(*hi, 20000);  // loud
    EXPECT_LT(*lo, -20000);
    EXPECT_LT(std::abs(int(s.back())), 2000);  // the release fades it out
}

TEST_F(SynthTest, TheSameNoiseSeedGivesTheSameSound) {
    Synth::Tone hiss{.wave = Synth::Wave::Noise, .frequency = 8000, .duration = 0.1f, .seed = 7};
    auto a = Synth::MakeClip("A", hiss);
    auto b = Synth::MakeClip("B", hiss);
    hiss.seed = 8;
    auto c = Synth::MakeClip("C", hiss);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

TEST_F(SynthTest, ASongLastsAsLongAsItsLongestTrackAndNeverClips) {
    Synth::Instrument loud{.volume = 1};
    // Lengths after the colon are in beats, one when left out, and bars and rests add none of
    // their own: the first track has 1 + 0.5 + 0.5 + 2 = 4 beats, the second 2 + 2 + 1 = 5.
    Synth::Song song{.bpm = 120, .tracks = {{"C4 E4:0.5 G4:0.5 | C5:2", loud}, {"C3:2 R:2 | R", loud}}};
    auto clip = Synth::MakeSong("Theme", song);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 2.5f, 0.001f);  // five beats of the second track at two per second
    EXPECT_FALSE(clip->decoded());              // its samples are made when first asked for
    const auto& s = clip->samples();
    EXPECT_TRUE(clip->decoded());
    EXPECT_EQ(s.size(), std::size_t(2.5f * Synth::kSampleRate));
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_EQ(peak, 32767);  // two full-volume voices: scaled down to fit exactly
}

TEST_F(SynthTest, ASongWithANoteItCannotReadIsRefusedWithOneError) {
    for (const char* notes : {"C4 X9 E4", "C4:0", "C4:fast", "C4:-1"}) {
        // Clearing per string makes the count cover one refusal; the last string's error stays for
        // the check after the loop.
        Log::Clear();
        EXPECT_EQ(Synth::MakeSong("Broken", {.tracks = {{notes, {}}}}), nullptr) << notes;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << notes;
    }
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"C4:-1\""));
    EXPECT_EQ(Synth::MakeSong("Still", {.bpm = 0}), nullptr);
}

}  // namespace
