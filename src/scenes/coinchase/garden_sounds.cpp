/*
 * Synthesizes the game's effects and tunes in code and returns them as a struct of pointers. Each
 * clip goes through one of three helpers, for a single tone, layered tones or a song with several
 * tracks. A helper looks its key up in the resource store first and synthesizes only when nothing
 * is found, so building the sounds again gives back the same clips.
 */
#include "scenes/coinchase/garden_sounds.h"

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

AudioClip* Effect(const char* key, const Tone& tone) {
    // Only the key is compared, not the tone. Two sounds under one key would both play whichever
    // was made first, so each needs a key of its own.
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, Synth::MakeClip(key, tone));
}

// N has to be written at the call because it can't be deduced from a braced list. It must match
// the number of parts: more won't compile, and fewer leave empty parts at the end.
template <std::size_t N>
AudioClip* Layered(const char* key, const std::array<Synth::Part, N>& parts) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, Synth::MakeClip(key, std::span<const Synth::Part>(parts)));
}

AudioClip* Tune(const char* key, const Synth::Song& song) {
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, Synth::MakeSong(key, song));
}

Synth::Part Note(const char* note, float start, float length, Wave wave = Wave::Sine, float volume = 0.35f) {
    return Synth::Part{{.wave = wave, .frequency = Synth::NoteFrequency(note), .duration = length, .volume = volume}, start};
}

}  // namespace

GardenSounds MakeGardenSounds() {
    // Starts every pointer at null, so a field added to the struct stays null until it is assigned
    // below.
    GardenSounds s{};
    // The second note starts at 0.055, just before the first ends at 0.06, so there is no gap
    // between them. The gem's three notes overlap by 0.01 in the same way.
    s.coin = Layered<2>("coinchase/sfx/Coin", {Note("B5", 0, 0.06f, Wave::Square, 0.18f), Note("E6", 0.055f, 0.16f, Wave::Square, 0.18f)});
    s.gem = Layered<3>("coinchase/sfx/Gem", {Note("E6", 0, 0.07f), Note("G#6", 0.06f, 0.07f), Note("B6", 0.12f, 0.2f)});
    // Sweeps up two octaves, from 330 to 1320. Designated initializers must follow the order in
    // which the fields are declared, so a new setting can't simply go at the end.
    s.power = Effect("coinchase/sfx/Power", {.wave = Wave::Square, .frequency = 330, .endFrequency = 1320, .duration = 0.4f,
                                             .volume = 0.22f, .duty = 0.35f, .vibratoDepth = 0.4f, .vibratoRate = 16});
    s.kill = Layered<2>("coinchase/sfx/Kill",
                        {Synth::Part{{.wave = Wave::Noise, .frequency = 3500, .endFrequency = 300, .duration = 0.25f,
                                      .volume = 0.4f, .envelope = {0.002f, 0.05f, 0.5f, 0.15f}, .seed = 13}},
                         Synth::Part{{.wave = Wave::Triangle, .frequency = 700, .endFrequency = 150, .duration = 0.25f,
                                      .volume = 0.35f}}});
    s.bump = Effect("coinchase/sfx/Bump", {.wave = Wave::Triangle, .frequency = 240, .endFrequency = 120, .duration = 0.12f,
                                           .volume = 0.35f});
    s.death = Layered<2>("coinchase/sfx/Death",
                         {Synth::Part{{.wave = Wave::Saw, .frequency = 660, .endFrequency = 110, .duration = 0.7f,
                                       .volume = 0.3f, .vibratoDepth = 1.2f, .vibratoRate = 14}},
                          Synth::Part{{.wave = Wave::Noise, .frequency = 1500, .endFrequency = 100, .duration = 0.5f,
                                       .volume = 0.3f, .envelope = {0.005f, 0.1f, 0.5f, 0.3f}, .seed = 29}}});
    const Synth::Instrument lead{.wave = Wave::Square, .envelope = {0.005f, 0.05f, 0.7f, 0.05f}, .volume = 0.22f, .duty = 0.3f};
    const Synth::Instrument bell{.wave = Wave::Sine, .envelope = {0.002f, 0.1f, 0.5f, 0.2f}, .volume = 0.35f};
    const Synth::Instrument bass{.wave = Wave::Triangle, .envelope = {0.005f, 0.05f, 0.8f, 0.08f}, .volume = 0.3f};
    // The tracks are written to end together: the lead's three single notes and a 3 match the
    // bass's 6. Keep the sums equal when changing a tune like this.
    s.levelUp = Tune("coinchase/sfx/LevelUp", {.bpm = 360, .tracks = {{"G5 B5 D6 G6:3", lead}, {"G3:6", bass}}});
    s.gameOver = Tune("coinchase/sfx/GameOver", {.bpm = 140, .tracks = {{"E5 D#5 D5 C#5:4", lead}, {"A3 G#3 G3 F#3:4", bass}}});
    s.success = Tune("coinchase/sfx/Success",
                     {.bpm = 200, .tracks = {{"C5 E5 G5 C6:2 G5 C6:4", lead}, {"C6:2 E6:2 G6:4", bell}, {"C3:2 G2:2 C3:4", bass}}});
    s.ready = Tune("coinchase/sfx/Ready", {.bpm = 100, .tracks = {{"C5 R C5 R G5:2", lead}}});
    s.click = Effect("coinchase/sfx/Click", {.wave = Wave::Square, .frequency = 990, .endFrequency = 740, .duration = 0.05f,
                                             .volume = 0.22f, .duty = 0.3f, .envelope = {0.001f, 0.01f, 0.6f, 0.02f}});
    return s;
}

}  // namespace Scenes
