/*
 * Turns tones and text melodies into mono clips in two stages. The first works out the length and
 * the list of parts at once; the second, run by the clip when its samples are wanted, adds every
 * part into one buffer. Song text is parsed in the first stage, so its errors show up before any
 * sample is made. The length computed ahead and the samples written later rest on the same limits
 * and rounding, which must change together.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/core/std_compat.h"

namespace Platform::Synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Also caps a single tone, which bounds the buffer a huge duration can ask for.
constexpr float kMaxSongSeconds = 600;

// Has to run before clamping: `std::clamp` hands a NaN back unchanged, and converting that to a
// sample count is undefined.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// With the default envelope and a 0.2 s tone, t = 0.03 is halfway through the decay and gives 0.9;
// t = 0.175 is halfway through the release and gives 0.8 * 0.5 = 0.4. The release multiplies
// whatever stage is running, so a very short tone can fade while still rising. Zero attack, decay
// or release never divides, because its branch is then not taken.
float Level(const Envelope& e, float t, float duration) {
    const float attack = std::max(e.attack, 0.0f), decay = std::max(e.decay, 0.0f);
    const float release = std::clamp(e.release, 0.0f, duration);
    const float sustain = std::clamp(e.sustain, 0.0f, 1.0f);
    float level;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1 - (1 - sustain) * (t - attack) / decay;
    else
        level = sustain;
    const float untilEnd = duration - t;
    if (untilEnd < release) level *= std::max(untilEnd, 0.0f) / release;
    return level;
}

// A tiny generator for noise, so that sounds never touch the game's random draws.
std::uint32_t NextNoise(std::uint32_t& state) {
    // The state must not be 0, which these shifts would keep at 0 for good.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// How far into a clip `Render` writes `tone` from `start`: the end of its last sample, or 0 when
// it writes none.
std::size_t ToneEnd(const Tone& tone, float start) {
    // Mirrors the limits in `Render`; if they differed, the clip's announced length would not
    // match its samples. A 0.25 s tone at 0.5 s ends at 11025 + 5512 = 16537, the half sample
    // being cut off.
    const float duration = std::clamp(Finite(tone.duration, 0), 0.0f, kMaxSongSeconds);
    const float f0 = std::clamp(Finite(tone.frequency, 0), 0.0f, float(kSampleRate));
    const std::size_t first = std::size_t(std::max(Finite(start, 0), 0.0f) * kSampleRate);
    const std::size_t count = std::size_t(duration * kSampleRate);
    return count == 0 || f0 <= 0 ? 0 : first + count;
}

// A clip of `parts`, `frames` long, made when its samples are first asked for; `normalize` scales
// the mix down as a whole if it would clip.
std::unique_ptr<AudioClip> DeferredClip(std::string name, std::vector<Part> parts, std::size_t frames, bool normalize) {
    // The callback owns the parts, as it runs after this function has returned.
    return AudioClip::Deferred(std::move(name), 1, kSampleRate, frames,
                               [parts = std::move(parts), normalize](std::vector<float>& out) {
                                   for (const Part& p : parts) Render(p.tone, p.start, out);
                                   if (!normalize) return;
                                   float peak = 0;
                                   for (float v : out) peak = std::max(peak, std::abs(v));
                                   // One divisor for the whole clip keeps the balance between
                                   // notes; a mix that peaks below 1 is not raised.
                                   if (peak > 1)
                                       for (float& v : out) v /= peak;
                               });
}

}  // namespace

void Render(const Tone& tone, float start, std::vector<float>& out) {
    const float duration = std::clamp(Finite(tone.duration, 0), 0.0f, kMaxSongSeconds);
    const float f0 = std::clamp(Finite(tone.frequency, 0), 0.0f, float(kSampleRate));
    const float f1 = std::clamp(Finite(tone.endFrequency, 0), 0.0f, float(kSampleRate));
    const float volume = std::clamp(Finite(tone.volume, 0), 0.0f, 1.0f);
    const float duty = std::clamp(Finite(tone.duty, 0.5f), 0.01f, 0.99f);
    const float vibratoDepth = Finite(tone.vibratoDepth, 0), vibratoRate = Finite(tone.vibratoRate, 0);
    const std::size_t first = std::size_t(std::max(Finite(start, 0), 0.0f) * kSampleRate);
    const std::size_t count = std::size_t(duration * kSampleRate);
    // Past this point the duration and `f0` are above 0, so the divisions by them below are sound.
    if (count == 0 || f0 <= 0) return;
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    std::uint32_t noise = tone.seed ? tone.seed : 1;
    float noiseValue = 0;
    float phase = 0;
    const bool exponential = f1 > 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = float(i) / kSampleRate;
        const float s = t / duration;
        // The sweep moves by equal ratios, so the pitch glides evenly to the ear: 1200 to 200 Hz
        // passes about 490 Hz halfway, not 700.
        float f = exponential ? f0 * std::pow(f1 / f0, s) : f0;
        // Twelve semitones double the frequency, so a depth of 1 swings it by a factor of up to
        // about 1.06 either way.
        if (vibratoDepth != 0) f *= std::exp2(vibratoDepth / 12 * std::sin(kTwoPi * vibratoRate * t));
        const float previous = phase;
        // Phase counts cycles and is summed sample by sample. Working it out as f * t would make
        // the wave jump whenever a sweep or vibrato changes f.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        float v = 0;
        switch (tone.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Square: v = phase < duty ? 1.0f : -1.0f; break;
            // Runs from -1 at phase 0 up to 1 at 0.5 and back down.
            case Wave::Triangle: v = phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Saw: v = 2 * phase - 1; break;
            case Wave::Noise:
                // A new value is drawn when the phase wraps and held until the next wrap, so 3000
                // Hz changes it about every 7 samples. The top 24 bits fit a float exactly and map
                // to -1 up to just under 1.
                if (phase < previous || i == 0) noiseValue = float(NextNoise(noise) >> 8) / float(1 << 23) - 1;
                v = noiseValue;
                break;
        }
        // Adds instead of overwriting, which is what lets parts overlap.
        out[first + i] += v * volume * Level(tone.envelope, t, duration);
    }
}

std::unique_ptr<AudioClip> MakeClip(std::string name, const Tone& tone) {
    return DeferredClip(std::move(name), {Part{tone, 0}}, ToneEnd(tone, 0), false);
}

std::unique_ptr<AudioClip> MakeClip(std::string name, std::span<const Part> parts) {
    std::size_t frames = 0;
    for (const Part& p : parts) frames = std::max(frames, ToneEnd(p.tone, p.start));
    // The parts are copied because the caller's span may be gone when the samples are made. Layers
    // are summed without scaling, so they can pass full scale.
    return DeferredClip(std::move(name), std::vector<Part>(parts.begin(), parts.end()), frames, false);
}

float NoteFrequency(std::string_view note) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return 0;
    const char letter = char(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    int octave = 0;
    const auto [end, ec] = Platform::StdCompat::from_chars(note.data() + i, note.data() + note.size(), octave);
    // The number must use up the whole rest of the name, so "A4x" and a bare "A#" are refused.
    if (ec != std::errc() || end != note.data() + note.size() || octave < 0 || octave > 9) return 0;
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0f * std::exp2(float(fromA4) / 12);
}

std::unique_ptr<AudioClip> MakeSong(std::string name, const Song& song) {
    const float bpm = Finite(song.bpm, 0);
    if (bpm <= 0) {
        Log::Error("Song \"" + name + "\" needs a positive tempo");
        return nullptr;
    }
    const float beat = 60 / bpm;
    // The notes are read now (a bad one is an error at once); their samples are made when the
    // clip's are first asked for. `frames` is how far the notes so far reach.
    std::vector<Part> parts;
    std::size_t frames = 0;
    for (const Track& track : song.tracks) {
        // Every track starts at 0, so tracks sound together.
        float at = 0;
        std::string_view rest = track.notes;
        while (!rest.empty()) {
            // Bars count as separators, so "A4|B4" is two notes even without spaces.
            const std::size_t skip = rest.find_first_not_of(" \t\r\n|");
            if (skip == std::string_view::npos) break;
            rest.remove_prefix(skip);
            const std::size_t len = std::min(rest.find_first_of(" \t\r\n|"), rest.size());
            const std::string_view token = rest.substr(0, len);
            rest.remove_prefix(len);
            const std::size_t colon = token.find(':');
            const std::string_view pitch = token.substr(0, colon);
            float beats = 1;
            bool ok = true;
            if (colon != std::string_view::npos) {
                const std::string_view count = token.substr(colon + 1);
                const auto [end, ec] = Platform::StdCompat::from_chars(count.data(), count.data() + count.size(), beats);
                ok = ec == std::errc() && end == count.data() + count.size() && beats > 0 && std::isfinite(beats);
            }
            const bool isRest = pitch == "R" || pitch == "r";
            // Rests are told apart first, because `NoteFrequency` answers 0 for "R" just as for a
            // bad name.
            const float frequency = isRest ? 0 : NoteFrequency(pitch);
            if (!ok || (!isRest && frequency <= 0)) {
                Log::Error("Song \"" + name + "\" has a note it cannot read: \"" + std::string(token) + "\"");
                return nullptr;
            }
            // At 140 bpm a beat is about 0.429 s, so "B4:0.5" lasts about 0.214 s.
            const float seconds = beats * beat;
            // Tested before the note is added; a length that overflowed to infinity is caught here
            // too.
            if (at + seconds > kMaxSongSeconds) {
                Log::Error("Song \"" + name + "\" is longer than ten minutes");
                return nullptr;
            }
            if (!isRest) {
                const Instrument& in = track.instrument;
                Tone tone;
                tone.wave = in.wave;
                tone.frequency = frequency;
                tone.duration = seconds;
                tone.volume = in.volume;
                tone.duty = in.duty;
                tone.vibratoDepth = in.vibratoDepth;
                tone.vibratoRate = in.vibratoRate;
                tone.envelope = in.envelope;
                // Varies as the song gets longer, so noise notes need not all sound alike, yet it
                // is the same on every run and starts from 1.
                tone.seed = std::uint32_t(frames + 1);
                parts.push_back({tone, at});
                frames = std::max(frames, ToneEnd(tone, at));
            }
            at += seconds;
        }
        // A rest at the end still counts towards the song's length, so loops keep their bars.
        frames = std::max(frames, std::size_t(at * kSampleRate));
    }
    return DeferredClip(std::move(name), std::move(parts), frames, true);
}

}  // namespace Platform::Synth
