/*
 * Composes four songs as text for the synthesizer. Each song function writes short phrases of
 * notes, given as pitch and length in beats, joins them into one long string per voice, and pairs
 * every voice with an instrument under a common tempo. Every bar adds up to four beats. Nothing
 * here checks that the voices of a song are equally long, so a change to one voice's phrases or
 * repeats has to be matched by hand in the others and in the bar counts.
 */
#include "scenes/music/track_book.h"

namespace Scenes::Tracks {

using Platform::Synth::Instrument;
using Platform::Synth::Song;
using Platform::Synth::Wave;

namespace {

// `bars` written `times` times in a row.
std::string Times(const std::string& bars, int times) {
    // Every copy gets a separator, the last one too: two copies of "R:4" give "R:4 | R:4 | ". A
    // result can thus be joined straight to the next phrase, while a bare phrase needs its own " |
    // ", or its last note would run into the next one's first. A count of zero gives an empty
    // string.
    std::string out;
    for (int i = 0; i < times; ++i) out += bars + " | ";
    return out;
}

// Silence of `bars` bars of four beats.
std::string Rest(int bars) { return Times("R:4", bars); }

// Drum voices: noise for hats and snares, a short low sine for the kick.
const Instrument kHat{.wave = Wave::Noise, .envelope = {0.001f, 0.03f, 0.0f, 0.02f}, .volume = 0.05f};
// The drum voices are shared: snare and kick play in Neon Rush and Iron Storm, the hat in those
// two and Sunny Lanes, so a change here is heard in each.
const Instrument kSnare{.wave = Wave::Noise, .envelope = {0.001f, 0.09f, 0.0f, 0.05f}, .volume = 0.13f};
const Instrument kKick{.wave = Wave::Sine, .envelope = {0.002f, 0.12f, 0.0f, 0.05f}, .volume = 0.5f};

// Upbeat and bright: a chiptune lead over pumping octaves, A minor, 138 beats a minute.
Score NeonRush() {
    // One bar per root, A, F, C and G, each leaping between two octaves in eight half-beat notes.
    const std::string bassA = "A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 | "
                              "F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 | "
                              "C3:0.5 C4:0.5 C3:0.5 C4:0.5 C3:0.5 C4:0.5 C3:0.5 C4:0.5 | "
                              "G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5";
    const std::string bassB = "F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 | "
                              "G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 | "
                              "E2:0.5 E3:0.5 E2:0.5 E3:0.5 E2:0.5 E3:0.5 E2:0.5 E3:0.5 | "
                              "A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5";
    // Eight bars long, so it spans two passes of the four-bar bass phrase; that is why the bass
    // phrases are doubled under the lead.
    const std::string leadA = "E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:1 E5:1 | F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 C5:1 | "
                              "E5:0.5 G5:0.5 C6:0.5 D6:0.5 E6:1 C6:1 | D6:0.5 B5:0.5 G5:0.5 B5:0.5 D6:2 | "
                              "E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:1 E5:1 | F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 A5:1 | "
                              "G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:1 C6:1 | B5:0.5 G5:0.5 D5:0.5 G5:0.5 B5:1 R:1";
    const std::string leadB = "A5:1 C6:1 F6:1.5 E6:0.5 | D6:1 B5:1 G5:2 | G5:0.5 B5:0.5 E6:1 D6:1 B5:1 | C6:1 A5:1 E5:2 | "
                              "A5:1 C6:1 F6:1.5 G6:0.5 | F6:1 D6:1 B5:2 | B5:0.5 C6:0.5 D6:1 E6:1 G#5:1 | A5:3 R:1";
    // Each drum pattern fills exactly one bar: hats on every half beat, the kick on beats one and
    // three, the snare on two and four.
    const std::string drums = "C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5";
    const std::string kick = "C2:1 R:1 C2:1 R:1";
    const std::string snare = "R:1 A6:1 R:1 A6:1";

    // The single phrases at both ends lie under the lead's rests: 4 + 5 * 8 + 4 = 48 bars.
    const std::string bass = Times(bassA, 1) + Times(bassA, 2) + Times(bassB, 2) + Times(bassA, 2) + Times(bassB, 2) +
                             Times(bassA, 2) + Times(bassA, 1);
    // The lead phrases carry no closing separator, so each is joined with one by hand; the opening
    // rest brings its own.
    const std::string lead = Rest(4) + leadA + " | " + leadB + " | " + leadA + " | " + leadB + " | " + leadA + " | " +
                             Rest(4);
    // Must equal the length of bass and lead, as the drums are repeated by this count. 48 bars are
    // 192 beats, about 83 seconds at this tempo.
    const int bars = 4 + 8 * 5 + 4;
    // Designated fields have to stay in the order the struct declares them; those left out keep
    // their defaults.
    const Instrument square{.wave = Wave::Square, .envelope = {0.01f, 0.08f, 0.6f, 0.06f}, .volume = 0.14f,
                            .duty = 0.25f, .vibratoDepth = 0.12f, .vibratoRate = 6};
    const Instrument pulseBass{.wave = Wave::Square, .envelope = {0.005f, 0.06f, 0.5f, 0.04f}, .volume = 0.16f,
                               .duty = 0.5f};
    // The snare rests for the first and last four bars, hence the 8 taken off: 4 + 40 + 4 = 48.
    return {"Neon Rush",
            Song{.bpm = 138,
                 .tracks = {{lead, square},
                            {bass, pulseBass},
                            {Times(drums, bars), kHat},
                            {Times(kick, bars), kKick},
                            {Rest(4) + Times(snare, bars - 8) + Rest(4), kSnare}}}};
}

// Calm and slow: soft pads, a gentle arpeggio and a singing line, D minor, 76 beats a minute.
Score MoonlitHarbor() {
    // The three pad lines sound together as one chord per bar: D minor, B flat, F, then C. Change
    // a bar in all three, and in the arpeggio that follows the same chords.
    const std::string padLow = "D3:4 | Bb2:4 | F3:4 | C3:4";
    const std::string padMid = "A3:4 | F3:4 | A3:4 | G3:4";
    const std::string padHigh = "F4:4 | D4:4 | C4:4 | E4:4";
    const std::string arp = "D5:0.5 F5:0.5 A5:0.5 F5:0.5 D5:0.5 F5:0.5 A5:0.5 F5:0.5 | "
                            "Bb4:0.5 D5:0.5 F5:0.5 D5:0.5 Bb4:0.5 D5:0.5 F5:0.5 D5:0.5 | "
                            "F4:0.5 A4:0.5 C5:0.5 A4:0.5 F4:0.5 A4:0.5 C5:0.5 A4:0.5 | "
                            "C5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5";
    // Both melodies are eight bars, two rounds of the chords, so each counts as two sections
    // below.
    const std::string melodyA = "A4:2 F4:1 D4:1 | F4:3 D4:1 | C5:2 A4:1 F4:1 | G4:4 | "
                                "A4:2 D5:1 C5:1 | Bb4:3 A4:1 | A4:1.5 G4:0.5 F4:1 A4:1 | E4:4";
    const std::string melodyB = "D5:1 E5:1 F5:2 | D5:2 Bb4:2 | C5:1 A4:1 F4:2 | E4:2 G4:2 | "
                                "F5:1 E5:1 D5:2 | Bb4:1 C5:1 D5:2 | C5:1.5 Bb4:0.5 A4:2 | G4:3 R:1";
    // Eight sections make 32 bars, or 128 beats: about 101 seconds at this tempo.
    const int sections = 1 + 2 + 2 + 2 + 1;  // four-bar blocks: intro, A, B, A, outro
    const std::string melody = Rest(4) + melodyA + " | " + melodyB + " | " + melodyA + " | " + Rest(4);
    const Instrument pad{.wave = Wave::Sine, .envelope = {0.8f, 0.6f, 0.7f, 1.2f}, .volume = 0.12f};
    const Instrument bell{.wave = Wave::Sine, .envelope = {0.005f, 0.4f, 0.1f, 0.2f}, .volume = 0.07f};
    const Instrument voice{.wave = Wave::Triangle, .envelope = {0.12f, 0.3f, 0.75f, 0.4f}, .volume = 0.22f,
                           .vibratoDepth = 0.2f, .vibratoRate = 4.5f};
    // The arpeggio leaves out intro and outro, as the melody does: 4 + 6 * 4 + 4 = 32 bars.
    return {"Moonlit Harbor",
            Song{.bpm = 76,
                 .tracks = {{Times(padLow, sections), pad},
                            {Times(padMid, sections), pad},
                            {Times(padHigh, sections), pad},
                            {Rest(4) + Times(arp, sections - 2) + Rest(4), bell},
                            {melody, voice}}}};
}

// Driving and tense: a saw riff over galloping bass and a hard beat, E minor, 160 beats a minute.
Score IronStorm() {
    // One block of four bars, repeated unchanged under both the riff and the soaring line.
    const std::string bass = "E2:0.5 E2:0.5 E3:0.5 E2:0.5 E2:0.5 E3:0.5 E2:0.5 D3:0.5 | "
                             "C2:0.5 C2:0.5 C3:0.5 C2:0.5 C2:0.5 C3:0.5 C2:0.5 B2:0.5 | "
                             "D2:0.5 D2:0.5 D3:0.5 D2:0.5 D2:0.5 D3:0.5 D2:0.5 C3:0.5 | "
                             "B1:0.5 B1:0.5 B2:0.5 B1:0.5 B1:0.5 B2:0.5 B1:0.5 D#3:0.5";
    const std::string riff = "E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:0.5 G5:0.5 | C6:0.5 B5:0.5 G5:0.5 E5:0.5 G5:1 E5:1 | "
                             "D5:0.5 F#5:0.5 A5:0.5 D6:0.5 C6:1 A5:1 | B5:1 F#5:1 D#5:1 B4:1";
    // Twice as long as the riff, so each use takes two blocks.
    const std::string soar = "G5:2 B5:2 | C6:1.5 B5:0.5 G5:2 | A5:2 F#5:1 D5:1 | D#5:2 F#5:2 | "
                             "B5:2 E6:2 | E6:1.5 D6:0.5 C6:2 | D6:2 A5:1 F#5:1 | F#5:2 D#5:2";
    // Four-bar blocks: intro (beat and bass), riff twice, soaring line, riff, soar, riff, riff, outro.
    const std::string lead = Rest(4) + Times(riff, 2) + soar + " | " + riff + " | " + soar + " | " + Times(riff, 2) +
                             Rest(4);
    // The terms follow the lead from left to right and come to 11 blocks, or 44 bars; a phrase
    // added to the lead needs its blocks added here too.
    const int blocks = 1 + 2 + 2 + 1 + 2 + 2 + 1;
    const int bars = blocks * 4;
    const Instrument saw{.wave = Wave::Saw, .envelope = {0.005f, 0.1f, 0.55f, 0.05f}, .volume = 0.11f,
                         .vibratoDepth = 0.1f, .vibratoRate = 7};
    const Instrument growl{.wave = Wave::Saw, .envelope = {0.003f, 0.05f, 0.6f, 0.03f}, .volume = 0.14f};
    // The snare enters after the intro but plays on through the outro, so only four bars are taken
    // off, unlike in Neon Rush.
    return {"Iron Storm",
            Song{.bpm = 160,
                 .tracks = {{lead, saw},
                            {Times(bass, blocks), growl},
                            {Times("C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5 C8:0.5", bars), kHat},
                            {Times("C2:1 C2:1 C2:1 C2:0.5 C2:0.5", bars), kKick},
                            {Rest(4) + Times("R:1 A6:1 R:1 A6:1", bars - 4), kSnare}}}};
}

// Cheerful and bouncy: a whistled tune over oom-pah chords, G major, 116 beats a minute.
Score SunnyLanes() {
    const std::string bassA = "G2:1 D3:1 G2:1 D3:1 | C3:1 G2:1 C3:1 G2:1 | D3:1 A2:1 D3:1 A2:1 | G2:1 D3:1 G2:1 D3:1";
    // Differs from the first bass phrase only in its opening bar, which moves from G to E; the
    // second chord phrase changes in the same bar.
    const std::string bassB = "E2:1 B2:1 E2:1 B2:1 | C3:1 G2:1 C3:1 G2:1 | D3:1 A2:1 D3:1 A2:1 | G2:1 D3:1 G2:1 D3:1";
    // Each note follows a half-beat rest, so the chords fall between the bass notes, which land on
    // the beat.
    const std::string stabA = "R:0.5 B4:0.5 R:0.5 D5:0.5 R:0.5 B4:0.5 R:0.5 D5:0.5 | "
                              "R:0.5 E5:0.5 R:0.5 G5:0.5 R:0.5 E5:0.5 R:0.5 G5:0.5 | "
                              "R:0.5 F#5:0.5 R:0.5 A5:0.5 R:0.5 F#5:0.5 R:0.5 A5:0.5 | "
                              "R:0.5 B4:0.5 R:0.5 D5:0.5 R:0.5 B4:0.5 R:0.5 D5:0.5";
    const std::string stabB = "R:0.5 G4:0.5 R:0.5 B4:0.5 R:0.5 G4:0.5 R:0.5 B4:0.5 | "
                              "R:0.5 E5:0.5 R:0.5 G5:0.5 R:0.5 E5:0.5 R:0.5 G5:0.5 | "
                              "R:0.5 F#5:0.5 R:0.5 A5:0.5 R:0.5 F#5:0.5 R:0.5 A5:0.5 | "
                              "R:0.5 B4:0.5 R:0.5 D5:0.5 R:0.5 B4:0.5 R:0.5 D5:0.5";
    const std::string tuneA = "B4:0.5 D5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1 | E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 | "
                              "F#5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F#5:1 | G5:2 D5:1 R:1";
    const std::string tuneB = "G5:1 B5:1 E6:1.5 D6:0.5 | C6:1 B5:0.5 A5:0.5 G5:1 E5:1 | "
                              "D5:0.5 E5:0.5 F#5:0.5 G5:0.5 A5:1 B5:1 | G5:3 R:1";
    // Four-bar blocks: intro, A A B A, A B B A, outro.
    const std::string bass = bassA + " | " + Times(bassA, 2) + bassB + " | " + Times(bassA, 2) + Times(bassB, 2) +
                             bassA + " | " + bassA;
    // Has to repeat the bass's order of A and B phrases exactly, or chords and bass would
    // disagree.
    const std::string stabs = stabA + " | " + Times(stabA, 2) + stabB + " | " + Times(stabA, 2) + Times(stabB, 2) +
                              stabA + " | " + stabA;
    // Same order again, but with rests in place of the first and last blocks, where bass and
    // chords play without the tune.
    const std::string tune = Rest(4) + Times(tuneA, 2) + tuneB + " | " + Times(tuneA, 2) + Times(tuneB, 2) + tuneA +
                             " | " + Rest(4);
    // Ten blocks for the hat, matching the three voices above: 160 beats, about 83 seconds.
    const int bars = 10 * 4;
    const Instrument whistle{.wave = Wave::Triangle, .envelope = {0.02f, 0.1f, 0.7f, 0.08f}, .volume = 0.26f,
                             .vibratoDepth = 0.25f, .vibratoRate = 5.5f};
    const Instrument chord{.wave = Wave::Square, .envelope = {0.003f, 0.08f, 0.2f, 0.05f}, .volume = 0.07f,
                           .duty = 0.35f};
    const Instrument tuba{.wave = Wave::Triangle, .envelope = {0.01f, 0.15f, 0.5f, 0.1f}, .volume = 0.3f};
    // The hat is the only drum here; it marks each beat, with one extra stroke on the last half
    // beat of the bar.
    return {"Sunny Lanes",
            Song{.bpm = 116,
                 .tracks = {{tune, whistle},
                            {stabs, chord},
                            {bass, tuba},
                            {Times("C8:0.5 R:0.5 C8:0.5 R:0.5 C8:0.5 R:0.5 C8:0.5 C8:0.5", bars), kHat}}}};
}

}  // namespace

// Composes all the songs anew on each call, so a caller that needs them repeatedly should keep the
// result. The list order is fixed here.
std::vector<Score> Book() { return {NeonRush(), MoonlitHarbor(), IronStorm(), SunnyLanes()}; }

}  // namespace Scenes::Tracks
