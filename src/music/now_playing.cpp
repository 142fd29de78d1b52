/*
 * Composes the line from the manager's track number, clip and times, and hands it to the text
 * object only when it differs from what is shown. Tracks count from 0 in the manager and from 1 on
 * screen.
 */
#include "music/now_playing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "music/flexible_music_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/text.h"

namespace Music {

using namespace Platform;

namespace {

// n zero-padded to `digits`, a minus sign in front of a negative value.
void AppendPadded(std::string& out, long long n, int digits) {
    char buf[32];
    // The minus sign stands outside the padded field, so the width counts digits alone: -5 at two
    // digits gives "-05", where padding the signed value would give "-5".
    std::snprintf(buf, sizeof buf, n < 0 ? "-%0*lld" : "%0*lld", digits, n < 0 ? -n : n);
    out += buf;
}

}  // namespace

std::string NowPlaying::SecondsToMS(float seconds) {
    constexpr double kLimit = double(std::numeric_limits<int>::max());
    // Clamped before the cast, because converting a double beyond the integer's range is
    // undefined.
    const double whole = std::isfinite(seconds) ? std::trunc(std::clamp(double(seconds), -kLimit, kLimit)) : 0.0;
    const long long n = static_cast<long long>(whole);
    std::string out;
    AppendPadded(out, n / 60, 3);
    out += ':';
    AppendPadded(out, n % 60, 2);
    return out;
}

void NowPlaying::Update() {
    FlexibleMusicManager* manager = FlexibleMusicManager::instance();
    Text* text = nowPlayingText.Get();
    if (!manager || !text) return;
    const AudioClip* clip = manager->CurrentTrackNumber() >= 0 ? manager->NowPlaying() : nullptr;
    line_.clear();
    if (!clip) {
        line_ = kNoTrack;
    } else {
        line_ += std::to_string(manager->CurrentTrackNumber() + 1);
        line_ += ".  ";
        line_ += clip->name;
        line_ += " (";
        line_ += SecondsToMS(manager->TimeInSeconds());
        line_ += '/';
        line_ += SecondsToMS(manager->LengthInSeconds());
        line_ += ')';
    }
    if (text->text != line_) text->text = line_;
}

}  // namespace Music
