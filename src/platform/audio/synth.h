// A small synthesizer, so the games make their sound effects and music in code: tones of a few
// wave shapes with a loudness envelope, pitch sweeps and vibrato, noise, and melodies written as
// text and played by simple instruments. Everything renders to mono clips at kSampleRate; the
// same parameters always give the same samples (noise has its own seed, apart from the game's
// random draws).
//
//   auto laser = Synth::MakeClip("Laser", {.wave = Synth::Wave::Square, .frequency = 1200,
//                                          .endFrequency = 200, .duration = 0.15f});
//   auto boom = Synth::MakeClip("Boom", {.wave = Synth::Wave::Noise, .frequency = 3000,
//                                        .endFrequency = 100, .duration = 0.6f});
//   Synth::Song theme{.bpm = 140, .tracks = {{"E5 B4:0.5 C5:0.5 D5 C5:0.5 B4:0.5 | A4", lead},
//                                            {"A2:2 E2:2", bass}}};
//   auto music = Synth::MakeSong("Theme", theme);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Platform::Synth {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Loudness over a sound's life: it rises to full over `attack`, falls to `sustain` over `decay`,
// holds, and fades out over the last `release` seconds of its duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;  // 0..1 of full
    float release = 0.05f;
};

struct Tone {
    Wave wave = Wave::Square;
    float frequency = 440;     // Hz at the start; for noise, how often the noise changes value
    float endFrequency = 0;    // Hz at the end, swept along the way; 0: no sweep
    float duration = 0.2f;     // seconds, release included
    float volume = 0.5f;       // 0..1
    float duty = 0.5f;         // share of a square wave's cycle spent high
    float vibratoDepth = 0;    // semitones
    float vibratoRate = 0;     // Hz
    Envelope envelope{};
    std::uint32_t seed = 1;    // noise: the same seed gives the same noise
};

// A tone placed `start` seconds into a sound.
struct Part {
    Tone tone{};
    float start = 0;
};

// Adds `tone` into `out` (mono samples at kSampleRate) from `start` seconds on, growing `out` as
// needed.
void Render(const Tone& tone, float start, std::vector<float>& out);
// A clip of one tone. A made clip knows its length at once; its samples are made when first asked
// for (see AudioClip), so a headless run never synthesizes.
std::unique_ptr<AudioClip> MakeClip(std::string name, const Tone& tone);
// A clip of several tones, each from its own start (in a row, or layered).
std::unique_ptr<AudioClip> MakeClip(std::string name, std::span<const Part> parts);

// The frequency of a note name: "A4" is 440 Hz, "C#5", "Eb3", octaves 0..9. 0 for anything else.
float NoteFrequency(std::string_view note);

// How a track's notes sound.
struct Instrument {
    Wave wave = Wave::Square;
    Envelope envelope{};
    float volume = 0.3f;
    float duty = 0.5f;
    float vibratoDepth = 0;
    float vibratoRate = 0;
};

// Notes as text, separated by spaces: a note name and, after ':', its length in beats (default
// 1), "R" for a rest; "|" marks bars for the reader and is skipped.
struct Track {
    std::string notes{};
    Instrument instrument{};
};

struct Song {
    float bpm = 120;
    std::vector<Track> tracks{};  // mixed together; the song lasts as long as its longest track
};

// The song as one clip (scaled down as a whole if the mix would clip). A note that cannot be read
// gives nullptr and one error line naming it.
std::unique_ptr<AudioClip> MakeSong(std::string name, const Song& song);

}  // namespace Platform::Synth
