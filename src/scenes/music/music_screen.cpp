/*
 * Links the music screen to the shared music manager in both directions. Button calls are passed
 * on to the manager and change nothing on the screen themselves; the next update reads the
 * manager's state and shows the result. Remembered clips, track number and flags keep unchanged
 * texts and colours from being written again.
 */
#include "scenes/music/music_screen.h"

#include <algorithm>

#include "music/flexible_music_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

namespace Scenes {

using namespace Platform;
using Music::FlexibleMusicManager;

namespace {

template <class Act>
void WithManager(Act act) {
    // With no manager the press does nothing.
    if (FlexibleMusicManager* m = FlexibleMusicManager::instance()) act(*m);
}

void ShowPhrase(const Ref<PhraseLabel>& label, const char* phrase) {
    if (PhraseLabel* l = label.Get(); l && l->phrase != phrase) l->SetPhrase(phrase);
}

}  // namespace

void MusicScreen::Previous() { WithManager([](FlexibleMusicManager& m) { m.Previous(); }); }
void MusicScreen::PlayPause() { WithManager([](FlexibleMusicManager& m) { m.PlayPauseToggle(); }); }
void MusicScreen::Stop() { WithManager([](FlexibleMusicManager& m) { m.Stop(); }); }
void MusicScreen::Next() { WithManager([](FlexibleMusicManager& m) { m.Next(); }); }
void MusicScreen::PlayTrack(int index) { WithManager([index](FlexibleMusicManager& m) { m.PlayTrack(index); }); }
void MusicScreen::Back() { WithManager([](FlexibleMusicManager& m) { m.MoveBackward(kSeekSeconds); }); }
void MusicScreen::Forward() { WithManager([](FlexibleMusicManager& m) { m.MoveForward(kSeekSeconds); }); }
void MusicScreen::Shuffle() { WithManager([](FlexibleMusicManager& m) { m.Shuffle(); }); }
void MusicScreen::ToggleRepeat() { WithManager([](FlexibleMusicManager& m) { m.ToggleRepeat(); }); }
void MusicScreen::ToggleRecycle() { WithManager([](FlexibleMusicManager& m) { m.ToggleRecycle(); }); }
void MusicScreen::ToggleMute() { WithManager([](FlexibleMusicManager& m) { m.ToggleMute(); }); }
void MusicScreen::VolumeDown() { WithManager([](FlexibleMusicManager& m) { m.VolumeDown(kVolumeStep); }); }
void MusicScreen::VolumeUp() { WithManager([](FlexibleMusicManager& m) { m.VolumeUp(kVolumeStep); }); }

void MusicScreen::Update() {
    FlexibleMusicManager* m = FlexibleMusicManager::instance();
    if (!m) return;

    // New entries start null, the same as an empty playlist slot, so comparing clips alone would
    // never write an empty row.
    shownClips_.resize(trackNames.size(), nullptr);
    for (std::size_t i = 0; i < trackNames.size(); ++i) {
        const AudioClip* clip = m->GetPlayListClip(int(i));
        // While the shown track is still -2, every row is written once. This loop must therefore
        // run before the track check below replaces that value.
        if (clip == shownClips_[i] && shownTrack_ != -2) continue;
        shownClips_[i] = clip;
        if (Text* text = trackNames[i].Get()) text->text = clip ? std::to_string(i + 1) + ".  " + clip->name : "";
    }
    const int track = m->CurrentTrackNumber();
    if (track != shownTrack_) {
        shownTrack_ = track;
        // A track number that matches no row leaves all of them unlit.
        for (std::size_t i = 0; i < trackRows.size(); ++i)
            if (Image* row = trackRows[i].Get()) row->color = int(i) == track ? litRowColor : rowColor;
    }

    // Packs four states into one number from 0 to 15: playing with recycle on gives 1 + 4 = 5. The
    // initial -1 matches none, so the first pass sets every label.
    const int flags = (m->IsPlaying() ? 1 : 0) | (m->repeat ? 2 : 0) | (m->recycle ? 4 : 0) | (m->IsMuted() ? 8 : 0);
    if (flags != shownFlags_) {
        shownFlags_ = flags;
        ShowPhrase(playLabel, m->IsPlaying() ? "PAUSE" : "PLAY MUSIC");
        ShowPhrase(repeatLabel, m->repeat ? "REPEAT ON" : "REPEAT OFF");
        ShowPhrase(recycleLabel, m->recycle ? "RECYCLE ON" : "RECYCLE OFF");
        ShowPhrase(muteLabel, m->IsMuted() ? "MUTE ON" : "MUTE OFF");
    }

    const float length = m->LengthInSeconds();
    // A zero length shows an empty bar instead of dividing by zero; 30 of 120 seconds gives 0.25.
    if (Image* bar = progressBar.Get()) bar->SetFillAmount(length > 0 ? m->TimeInSeconds() / length : 0);
    if (Image* bar = volumeBar.Get()) bar->SetFillAmount(m->volume);
}

}  // namespace Scenes
