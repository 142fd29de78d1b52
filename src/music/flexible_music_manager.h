// The app's music player: a play list of clips played through one audio source on the manager's
// own object, with play, pause, stop, next and previous, rewind, shuffle, seeking, volume and
// mute. Pause fades the music out and play fades it in again; a clip that ends moves on to the
// next (autoAdvance), past either end the list wraps (recycle). One persistent manager serves
// the app; a later one removes itself. Every state change is announced as a named control
// message (MusicManager_Play, ...) to this object and, when switched on, its parents or children.
//
// Design: the per-frame step does three things: the fade step (or the plain volume), the end of
// clip test (playing, the source silent and back at 0) and the source's loop flag (`repeat`).
// A fade remembers its direction: a fade-out stops the source at its end and puts its position
// back at `saveTime`, where the next Play resumes; a fade-in never stops it, even at volume 0
// (muted). Fades measure game time, so they stand still at time scale 0. Track changes follow
// one pattern: playing, pause, change the track, play; otherwise change it, then pause.
// A track outside the list (the list shrank under it) has no clip: nothing is loaded for it.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/name.h"

namespace Platform {
class AudioClip;
}

namespace Music {

class FlexibleMusicManager : public Platform::Component {
    POCKET_COMPONENT(FlexibleMusicManager)
public:
    // The control messages, sent by name without argument and without a required receiver.
    enum class Message { MusicManager_Play, MusicManager_Pause, MusicManager_Mute, MusicManager_UnMute,
                         MusicManager_ChangeTrack };
    static const char* MessageName(Message message);

    static constexpr float kMaxFadeTime = 10;

    std::vector<Platform::AudioClip*> playList;
    bool repeat = false;
    bool autoAdvance = true;
    bool recycle = true;
    bool playOnAwake = false;
    float fadeInTime = 0.5f;   // 0..10 s
    float fadeOutTime = 1.0f;  // 0..10 s
    float volume = 0.5f;       // 0..1
    bool loadFromResources = false;
    bool dontDestroyOnLoad = true;
    Platform::Ref<Platform::AudioSource> audioSource;  // this object's, taken at start
    int trackNumber = -1;      // -1: no track
    bool isPlaying = false;
    float fadeStartVolume = 0;
    float fadeEndVolume = 0;
    float fadeTime = 0;        // 0 or less: no fade runs
    float fadeStartTime = 0;   // game time
    float saveVolume = -1;     // negative: not muted
    float saveTime = 0;        // where play resumes
    bool sendControlMessagesUpward = false;
    bool sendControlMessagesDownward = false;
    bool sendControlMessagesToThisObject = true;
    bool logControlMessages = false;

    // The manager in use, looked for again among the live objects when the stored one is gone.
    static FlexibleMusicManager* instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    void ClearPlayList() { playList.clear(); }
    void AddToPlayList(Platform::AudioClip* clip);
    // Removes the clip at `index`; an index outside the list changes nothing.
    void RemoveFromPlayList(int index);
    // Appends the resource store's clip `name` (no duplicate check); false when there is none.
    bool LoadClipFromResources(const std::string& name);
    // Appends every clip under `path` (empty: all) not yet in the list; how many were added.
    int LoadClipsFromResources(const std::string& path);
    Platform::AudioClip* GetPlayListClip(int index) const;
    int GetPlayListLength() const { return int(playList.size()); }

    // Store a fade time in 0..10 s; outside, the field stays and the error text is returned
    // ("Fade in time out of range: 10.5"). Empty when accepted.
    std::string SetFadeIn(float time);
    std::string SetFadeOut(float time);
    void SetVolume(float amount);  // clamped to 0..1
    void VolumeUp(float amount) { SetVolume(volume + amount); }
    void VolumeDown(float amount) { SetVolume(volume - amount); }
    void AutoAdvance() { autoAdvance = true; }
    void NoAutoAdvance() { autoAdvance = false; }
    void Repeat() { repeat = true; }
    void NoRepeat() { repeat = false; }
    void ToggleRepeat() { repeat = !repeat; }
    void Recycle() { recycle = true; }
    void NoRecycle() { recycle = false; }
    void ToggleRecycle() { recycle = !recycle; }
    void PlayPauseToggle();
    void ToggleMute();

    void Play();
    void Pause();
    void Stop();       // pause, then back to track 0
    void StopClip();   // pause, then back to the clip's start once the fade-out is over
    void Rewind();     // track 0
    void RewindClip(); // the current clip from its start
    void Next();
    void Previous();
    void Shuffle();    // a new order in which no clip keeps its place, from the first clip
    // Plays the clip at `index` from its start (a press on a track list); an index outside the
    // list changes nothing.
    void PlayTrack(int index);
    void MoveForward(float seconds);
    void MoveBackward(float seconds);

    int CurrentTrackNumber() const { return trackNumber; }
    // The current clip; none without a track or with a track outside the list.
    Platform::AudioClip* NowPlaying() const { return GetPlayListClip(trackNumber); }
    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return !isPlaying && trackNumber >= 0; }
    bool IsMuted() const { return saveVolume >= 0; }
    float TimeInSeconds() const;
    float LengthInSeconds() const;

    static void Describe(Platform::ClassBuilder<FlexibleMusicManager>& b);

private:
    void ResumeFromPause();
    void SetTrack(int trackNum);
    int NextTrack();
    int PreviousTrack() const;
    int Wrapped(int trackNum) const;
    void Fade(float startVolume, float endVolume, float time, bool fadeIn);
    void SetFadeVolume();
    void ClipFinished();
    void Randomize(std::vector<Platform::AudioClip*>& list);
    void SendControlMessage(Message message);
    template <class Change>
    void ChangeTrackBy(Change change);
    Platform::AudioSource* Source() const { return audioSource.Get(); }
    Platform::Routine RewindClipAfter(float seconds);
    // Message forms of the operations that return a value: failures become error lines.
    void SetFadeInByMessage(float time);
    void SetFadeOutByMessage(float time);
    void LoadClipByMessage(std::string name);
    void LoadClipsByMessage(std::string path);

    static Platform::Ref<FlexibleMusicManager> _instance;
    bool fadingOut_ = false;  // the running fade's direction
};

}  // namespace Music
