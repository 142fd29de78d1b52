// The music screen's working part: its buttons reach the music manager through here (found
// again at each press, so a manager made after the screen still answers), and every frame it
// shows the manager's state: the track list with the current track lit, the play button's
// word (play or pause), the toggles' states, the progress and the volume. Texts are rewritten
// only when what they show changes.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace Platform {
class AudioClip;
class Image;
class PhraseLabel;
class Text;
}  // namespace Platform

namespace Scenes {

class MusicScreen : public Platform::Component {
    POCKET_COMPONENT(MusicScreen)
public:
    static constexpr float kSeekSeconds = 10;
    static constexpr float kVolumeStep = 0.1f;

    std::vector<Platform::Ref<Platform::Text>> trackNames;  // one row per track, top first
    std::vector<Platform::Ref<Platform::Image>> trackRows;  // lit for the current track
    Platform::Ref<Platform::PhraseLabel> playLabel;
    Platform::Ref<Platform::PhraseLabel> repeatLabel;
    Platform::Ref<Platform::PhraseLabel> recycleLabel;
    Platform::Ref<Platform::PhraseLabel> muteLabel;
    Platform::Ref<Platform::Image> progressBar;
    Platform::Ref<Platform::Image> volumeBar;
    Platform::Color rowColor{0.12f, 0.17f, 0.26f, 1};
    Platform::Color litRowColor{0.95f, 0.45f, 0.2f, 1};

    void Update() override;

    void Previous();
    void PlayPause();
    void Stop();
    void Next();
    void PlayTrack(int index);
    void Back();     // kSeekSeconds back
    void Forward();  // kSeekSeconds on
    void Shuffle();
    void ToggleRepeat();
    void ToggleRecycle();
    void ToggleMute();
    void VolumeDown();
    void VolumeUp();

    static void Describe(Platform::ClassBuilder<MusicScreen>& b) {
        b.Field("trackNames", &MusicScreen::trackNames);
        b.Field("trackRows", &MusicScreen::trackRows);
        b.Field("playLabel", &MusicScreen::playLabel);
        b.Field("repeatLabel", &MusicScreen::repeatLabel);
        b.Field("recycleLabel", &MusicScreen::recycleLabel);
        b.Field("muteLabel", &MusicScreen::muteLabel);
        b.Field("progressBar", &MusicScreen::progressBar);
        b.Field("volumeBar", &MusicScreen::volumeBar);
        b.Op("Previous", &MusicScreen::Previous);
        b.Op("PlayPause", &MusicScreen::PlayPause);
        b.Op("Stop", &MusicScreen::Stop);
        b.Op("Next", &MusicScreen::Next);
        b.Op("PlayTrack", &MusicScreen::PlayTrack);
        b.Op("Back", &MusicScreen::Back);
        b.Op("Forward", &MusicScreen::Forward);
        b.Op("Shuffle", &MusicScreen::Shuffle);
        b.Op("ToggleRepeat", &MusicScreen::ToggleRepeat);
        b.Op("ToggleRecycle", &MusicScreen::ToggleRecycle);
        b.Op("ToggleMute", &MusicScreen::ToggleMute);
        b.Op("VolumeDown", &MusicScreen::VolumeDown);
        b.Op("VolumeUp", &MusicScreen::VolumeUp);
    }

private:
    std::vector<const Platform::AudioClip*> shownClips_;
    int shownTrack_ = -2;
    int shownFlags_ = -1;
};

}  // namespace Scenes
