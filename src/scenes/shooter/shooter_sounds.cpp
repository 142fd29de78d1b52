/*
 * Turns sets of numbers and note strings into the shooter's sound effects and short tunes, so no
 * audio file is named here. Each clip passes through one lookup in the resource store, keyed by
 * its path-like name, and is synthesized only on a miss. Three thin wrappers differ just in what
 * they give the synth: one tone, several layered tones or a song. The caller gets a plain struct
 * of pointers to clips that the store holds.
 */
#include "scenes/shooter/shooter_sounds.h"

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"
#include "platform/resources/resources.h"

namespace Scenes {

using namespace Platform;
using Synth::Envelope;
using Synth::Tone;
using Synth::Wave;

namespace {

// The clip kept under `key`; `make` runs only when there is none yet (every stage's build asks).
template <class Make>
AudioClip* Keep(const char* key, Make make) {
    // The key alone decides: two sounds under one key would both get whichever was made first,
    // whatever their parameters.
    if (AudioClip* found = Resources::Find<AudioClip>(key)) return found;
    return &Resources::Add<AudioClip>(key, make());
}

// Capturing by reference is enough, since Keep runs the lambda, if at all, before it returns and
// the caller's temporary tone is still alive.
AudioClip* Effect(const char* key, const Tone& tone) {
    return Keep(key, [&] { return Synth::MakeClip(key, tone); });
}

// N has to be written at the call, as in Layered<2>, because it can't be deduced from a braced
// list. Raise it when adding a part, or the list won't compile.
template <std::size_t N>
AudioClip* Layered(const char* key, const std::array<Synth::Part, N>& parts) {
    return Keep(key, [&] { return Synth::MakeClip(key, std::span<const Synth::Part>(parts)); });
}

// The song is built by the caller even when the clip is already kept; only the synthesis is
// skipped.
AudioClip* Tune(const char* key, const Synth::Song& song) {
    return Keep(key, [&] { return Synth::MakeSong(key, song); });
}

}  // namespace

// The struct starts zeroed, so a field added to it stays null until it is filled here.
ShooterSounds Sounds() {
    ShooterSounds s{};
    s.shot = Effect("shooter/sfx/Shot", {.wave = Wave::Square, .frequency = 1100, .endFrequency = 320, .duration = 0.09f,
                                         .volume = 0.25f, .duty = 0.3f, .envelope = {0.002f, 0.02f, 0.6f, 0.04f}});
    s.hit = Effect("shooter/sfx/Hit", {.wave = Wave::Noise, .frequency = 5000, .endFrequency = 1500, .duration = 0.08f,
                                       .volume = 0.35f, .envelope = {0.001f, 0.02f, 0.5f, 0.04f}, .seed = 7});
    // Fields left out, here the envelope, keep Tone's defaults; those given must follow its
    // declaration order.
    s.enemyHurt = Effect("shooter/sfx/EnemyHurt", {.wave = Wave::Triangle, .frequency = 520, .endFrequency = 260,
                                                   .duration = 0.12f, .volume = 0.35f});
    s.enemyDeath = Layered<2>("shooter/sfx/EnemyDeath",
                              {Synth::Part{{.wave = Wave::Noise, .frequency = 2600, .endFrequency = 200, .duration = 0.35f,
                                            .volume = 0.45f, .envelope = {0.002f, 0.08f, 0.5f, 0.2f}, .seed = 11}},
                               Synth::Part{{.wave = Wave::Square, .frequency = 300, .endFrequency = 60, .duration = 0.3f,
                                            .volume = 0.25f, .duty = 0.4f}}});
    s.playerHurt = Effect("shooter/sfx/PlayerHurt", {.wave = Wave::Saw, .frequency = 220, .endFrequency = 90, .duration = 0.3f,
                                                     .volume = 0.4f, .vibratoDepth = 1.5f, .vibratoRate = 18});
    s.playerDeath = Layered<2>("shooter/sfx/PlayerDeath",
                               {Synth::Part{{.wave = Wave::Noise, .frequency = 1800, .endFrequency = 80, .duration = 0.9f,
                                             .volume = 0.5f, .envelope = {0.005f, 0.2f, 0.6f, 0.5f}, .seed = 23}},
                                Synth::Part{{.wave = Wave::Saw, .frequency = 180, .endFrequency = 40, .duration = 0.8f,
                                             .volume = 0.3f}}});
    // A rising arpeggio: the parts start at 0, 0.07 and 0.14, so each 0.08 note overlaps the next
    // by 0.01.
    s.pickup = Layered<3>("shooter/sfx/Pickup",
                          {Synth::Part{{.wave = Wave::Sine, .frequency = Synth::NoteFrequency("E5"), .duration = 0.08f, .volume = 0.4f}, 0},
                           Synth::Part{{.wave = Wave::Sine, .frequency = Synth::NoteFrequency("G#5"), .duration = 0.08f, .volume = 0.4f}, 0.07f},
                           Synth::Part{{.wave = Wave::Sine, .frequency = Synth::NoteFrequency("B5"), .duration = 0.16f, .volume = 0.4f}, 0.14f}});
    s.rockBreak = Layered<2>("shooter/sfx/RockBreak",
                             {Synth::Part{{.wave = Wave::Noise, .frequency = 900, .endFrequency = 60, .duration = 0.6f,
                                           .volume = 0.6f, .envelope = {0.002f, 0.1f, 0.6f, 0.35f}, .seed = 5}},
                              Synth::Part{{.wave = Wave::Sine, .frequency = 90, .endFrequency = 40, .duration = 0.5f, .volume = 0.5f}}});

    const Synth::Instrument lead{.wave = Wave::Square, .envelope = {0.005f, 0.05f, 0.7f, 0.05f}, .volume = 0.3f, .duty = 0.25f};
    const Synth::Instrument bass{.wave = Wave::Triangle, .envelope = {0.005f, 0.05f, 0.8f, 0.08f}, .volume = 0.35f};
    // Lead and bass fill the same length: 1 + 1 + 1 + 2 = 5 against a single 5.
    s.roundAdvance = Tune("shooter/sfx/RoundAdvance", {.bpm = 300, .tracks = {{"C5 E5 G5 C6:2", lead}, {"C3:5", bass}}});
    s.gameOver = Tune("shooter/sfx/GameOver", {.bpm = 150, .tracks = {{"G4 F#4 F4 E4:3", lead}, {"C3 B2 Bb2 A2:3", bass}}});
    s.victory = Tune("shooter/sfx/Victory",
                     {.bpm = 220, .tracks = {{"G4 C5 E5 G5:2 E5 G5:3", lead}, {"C3:2 G2:2 C3:3", bass}}});
    return s;
}

}  // namespace Scenes
