/*
 * Synthesizes the lane game's effects and tunes and returns them as a set of plain pointers.
 * LaneSoundSet describes each sound in code; Effect, Layered and Tune look its key up in the
 * resource store and synthesize only when it is absent, and Keep hands the new clip to the store.
 * The store holds the clips, so users of the set must not delete them, and a later call finds the
 * same clips by key.
 */
#include "scenes/lanes/lane_sounds.h"

#include <array>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/resources/resources.h"

namespace Scenes {

using namespace Platform;
using Synth::Tone;
using Synth::Wave;

namespace {

// Moves a new clip into the store under key. If the key is already held, the stored clip is
// returned and the new one is destroyed.
AudioClip* Keep(const char* key, std::unique_ptr<AudioClip> clip) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, std::move(clip));
}

// Looks the key up before synthesizing, although Keep does so too, because the clip would
// otherwise be built first and then thrown away.
AudioClip* Effect(const char* key, const Tone& tone) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return Keep(key, Synth::MakeClip(key, tone));
}

// N has to be written at the call, since it cannot be deduced from a braced list. It should match
// the number of parts: a larger N would add default parts at the end.
template <std::size_t N>
AudioClip* Layered(const char* key, const std::array<Synth::Part, N>& parts) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return Keep(key, Synth::MakeClip(key, std::span<const Synth::Part>(parts)));
}

AudioClip* Tune(const char* key, const Synth::Song& song) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return Keep(key, Synth::MakeSong(key, song));
}

Synth::Part Note(const char* note, float start, float length, Wave wave = Wave::Sine, float volume = 0.35f) {
    return Synth::Part{{.wave = wave, .frequency = Synth::NoteFrequency(note), .duration = length, .volume = volume}, start};
}

}  // namespace

LaneSounds LaneSoundSet() {
    LaneSounds s{};
    // Two variants close in pitch, the second starting at 420 instead of 380. The first also
    // serves as the hit sound of the log pieces, so the list must not be empty.
    s.hops = {Effect("lanes/sfx/HopA", {.wave = Wave::Square, .frequency = 380, .endFrequency = 720, .duration = 0.08f,
                                         .volume = 0.18f, .duty = 0.25f, .envelope = {0.002f, 0.02f, 0.5f, 0.03f}}),
              Effect("lanes/sfx/HopB", {.wave = Wave::Square, .frequency = 420, .endFrequency = 800, .duration = 0.08f,
                                         .volume = 0.18f, .duty = 0.25f, .envelope = {0.002f, 0.02f, 0.5f, 0.03f}})};
    // The second note starts at 0.06 s, just before the first ends at 0.07 s, so there is no gap
    // between them.
    s.coin = Layered<2>("lanes/sfx/Coin", {Note("B5", 0, 0.07f, Wave::Square, 0.2f), Note("E6", 0.06f, 0.18f, Wave::Square, 0.2f)});
    s.bigCoin = Layered<4>("lanes/sfx/BigCoin", {Note("C6", 0, 0.07f, Wave::Square, 0.2f), Note("E6", 0.06f, 0.07f, Wave::Square, 0.2f),
                                                Note("G6", 0.12f, 0.07f, Wave::Square, 0.2f), Note("C7", 0.18f, 0.2f, Wave::Square, 0.2f)});
    s.squash = Layered<2>("lanes/sfx/Squash",
                          {Synth::Part{{.wave = Wave::Noise, .frequency = 1400, .endFrequency = 120, .duration = 0.35f,
                                        .volume = 0.45f, .envelope = {0.001f, 0.05f, 0.5f, 0.2f}, .seed = 3}},
                           Synth::Part{{.wave = Wave::Square, .frequency = 200, .endFrequency = 50, .duration = 0.3f, .volume = 0.3f}}});
    s.splash = Effect("lanes/sfx/Splash", {.wave = Wave::Noise, .frequency = 6000, .endFrequency = 800, .duration = 0.6f,
                                            .volume = 0.4f, .envelope = {0.01f, 0.15f, 0.5f, 0.35f}, .seed = 9});
    s.caught = Layered<2>("lanes/sfx/Caught",
                          {Synth::Part{{.wave = Wave::Saw, .frequency = 300, .endFrequency = 60, .duration = 0.7f, .volume = 0.3f,
                                        .vibratoDepth = 2, .vibratoRate = 9}},
                           Synth::Part{{.wave = Wave::Noise, .frequency = 900, .endFrequency = 100, .duration = 0.6f,
                                        .volume = 0.3f, .seed = 17}}});
    s.bump = Effect("lanes/sfx/Bump", {.wave = Wave::Triangle, .frequency = 160, .endFrequency = 90, .duration = 0.1f, .volume = 0.4f});
    s.horn = Layered<2>("lanes/sfx/Horn", {Note("A3", 0, 0.22f, Wave::Saw, 0.16f), Note("C#4", 0, 0.22f, Wave::Saw, 0.14f)});
    // Four strikes a quarter second apart; the last ends at 0.87 s.
    s.bell = Layered<4>("lanes/sfx/Bell", {Note("E6", 0, 0.12f, Wave::Triangle, 0.3f), Note("E6", 0.25f, 0.12f, Wave::Triangle, 0.3f),
                                          Note("E6", 0.5f, 0.12f, Wave::Triangle, 0.3f), Note("E6", 0.75f, 0.12f, Wave::Triangle, 0.3f)});
    s.powerup = Effect("lanes/sfx/Powerup", {.wave = Wave::Square, .frequency = 300, .endFrequency = 1200, .duration = 0.4f,
                                              .volume = 0.22f, .duty = 0.4f, .vibratoDepth = 0.6f, .vibratoRate = 16});
    s.heart = Layered<3>("lanes/sfx/Heart", {Note("C5", 0, 0.1f), Note("E5", 0.09f, 0.1f), Note("G5", 0.18f, 0.25f)});

    const Synth::Instrument lead{.wave = Wave::Square, .envelope = {0.005f, 0.05f, 0.7f, 0.05f}, .volume = 0.26f, .duty = 0.25f};
    const Synth::Instrument bass{.wave = Wave::Triangle, .envelope = {0.005f, 0.05f, 0.8f, 0.08f}, .volume = 0.32f};
    s.levelUp = Tune("lanes/sfx/LevelUp", {.bpm = 360, .tracks = {{"G5 C6 E6 G6:2", lead}}});
    // Both tracks hold four notes with the same marks, so melody and bass step down together.
    s.gameOver = Tune("lanes/sfx/GameOver", {.bpm = 160, .tracks = {{"E5 D#5 D5 C#5:4", lead}, {"C3 B2 Bb2 A2:4", bass}}});
    s.victory = Tune("lanes/sfx/Victory",
                     {.bpm = 240, .tracks = {{"C5 E5 G5 C6:2 G5 C6:4", lead}, {"C3:2 G2:2 C3:4", bass}}});
    return s;
}

}  // namespace Scenes
