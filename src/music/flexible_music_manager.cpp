/*
 * Turns play, pause and track requests into a clip, a position and a volume on one audio source.
 * The operations set isPlaying, trackNumber and saveTime, and Fade then starts or stops the
 * source; Update carries a running fade forward and notices when a clip has ended. Pause saves the
 * position and a track change clears it, so the change has to come after Pause and before Play.
 */
#include "music/flexible_music_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/std_compat.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"

namespace Music {

using namespace Platform;

Ref<FlexibleMusicManager> FlexibleMusicManager::_instance;

namespace {

// Indexed by the Message enum's value, so both must keep the same order.
constexpr const char* kMessageNames[] = {"MusicManager_Play", "MusicManager_Pause", "MusicManager_Mute",
                                         "MusicManager_UnMute", "MusicManager_ChangeTrack"};

// The shortest text that reads back as the same float ("10.5", "-1").
std::string Decimal(float v) {
    char buf[32];
    const auto end = Platform::StdCompat::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

}  // namespace

const char* FlexibleMusicManager::MessageName(Message message) { return kMessageNames[int(message)]; }

void FlexibleMusicManager::Describe(ClassBuilder<FlexibleMusicManager>& b) {
    b.Field("playList", &FlexibleMusicManager::playList);
    b.Field("repeat", &FlexibleMusicManager::repeat);
    b.Field("autoAdvance", &FlexibleMusicManager::autoAdvance);
    b.Field("recycle", &FlexibleMusicManager::recycle);
    b.Field("playOnAwake", &FlexibleMusicManager::playOnAwake);
    b.Field("fadeInTime", &FlexibleMusicManager::fadeInTime);
    b.Field("fadeOutTime", &FlexibleMusicManager::fadeOutTime);
    b.Field("volume", &FlexibleMusicManager::volume);
    b.Field("loadFromResources", &FlexibleMusicManager::loadFromResources);
    b.Field("dontDestroyOnLoad", &FlexibleMusicManager::dontDestroyOnLoad);
    b.Field("audioSource", &FlexibleMusicManager::audioSource);
    b.Field("trackNumber", &FlexibleMusicManager::trackNumber);
    b.Field("isPlaying", &FlexibleMusicManager::isPlaying);
    b.Field("fadeStartVolume", &FlexibleMusicManager::fadeStartVolume);
    b.Field("fadeEndVolume", &FlexibleMusicManager::fadeEndVolume);
    b.Field("fadeTime", &FlexibleMusicManager::fadeTime);
    b.Field("fadeStartTime", &FlexibleMusicManager::fadeStartTime);
    b.Field("saveVolume", &FlexibleMusicManager::saveVolume);
    b.Field("saveTime", &FlexibleMusicManager::saveTime);
    b.Field("sendControlMessagesUpward", &FlexibleMusicManager::sendControlMessagesUpward);
    b.Field("sendControlMessagesDownward", &FlexibleMusicManager::sendControlMessagesDownward);
    b.Field("sendControlMessagesToThisObject", &FlexibleMusicManager::sendControlMessagesToThisObject);
    b.Field("logControlMessages", &FlexibleMusicManager::logControlMessages);
    b.Op("ClearPlayList", &FlexibleMusicManager::ClearPlayList);
    b.Op("RemoveFromPlayList", &FlexibleMusicManager::RemoveFromPlayList);
    // This name and the next three are bound to wrappers returning nothing, because the methods of
    // the same name return a value.
    b.Op("LoadClipFromResources", &FlexibleMusicManager::LoadClipByMessage);
    b.Op("LoadClipsFromResources", &FlexibleMusicManager::LoadClipsByMessage);
    b.Op("SetFadeIn", &FlexibleMusicManager::SetFadeInByMessage);
    b.Op("SetFadeOut", &FlexibleMusicManager::SetFadeOutByMessage);
    b.Op("SetVolume", &FlexibleMusicManager::SetVolume);
    b.Op("VolumeUp", &FlexibleMusicManager::VolumeUp);
    b.Op("VolumeDown", &FlexibleMusicManager::VolumeDown);
    b.Op("AutoAdvance", &FlexibleMusicManager::AutoAdvance);
    b.Op("NoAutoAdvance", &FlexibleMusicManager::NoAutoAdvance);
    b.Op("Repeat", &FlexibleMusicManager::Repeat);
    b.Op("NoRepeat", &FlexibleMusicManager::NoRepeat);
    b.Op("ToggleRepeat", &FlexibleMusicManager::ToggleRepeat);
    b.Op("Recycle", &FlexibleMusicManager::Recycle);
    b.Op("NoRecycle", &FlexibleMusicManager::NoRecycle);
    b.Op("ToggleRecycle", &FlexibleMusicManager::ToggleRecycle);
    b.Op("PlayPauseToggle", &FlexibleMusicManager::PlayPauseToggle);
    b.Op("ToggleMute", &FlexibleMusicManager::ToggleMute);
    b.Op("Play", &FlexibleMusicManager::Play);
    b.Op("Pause", &FlexibleMusicManager::Pause);
    b.Op("Stop", &FlexibleMusicManager::Stop);
    b.Op("StopClip", &FlexibleMusicManager::StopClip);
    b.Op("Rewind", &FlexibleMusicManager::Rewind);
    b.Op("RewindClip", &FlexibleMusicManager::RewindClip);
    b.Op("Next", &FlexibleMusicManager::Next);
    b.Op("Previous", &FlexibleMusicManager::Previous);
    b.Op("Shuffle", &FlexibleMusicManager::Shuffle);
    b.Op("PlayTrack", &FlexibleMusicManager::PlayTrack);
    b.Op("MoveForward", &FlexibleMusicManager::MoveForward);
    b.Op("MoveBackward", &FlexibleMusicManager::MoveBackward);
}

FlexibleMusicManager* FlexibleMusicManager::instance() {
    if (FlexibleMusicManager* kept = _instance.Get()) return kept;
    if (!Engine::HasCurrent()) return nullptr;
    FlexibleMusicManager* found = Engine::Current().world().FindObjectOfType<FlexibleMusicManager>();
    _instance = found;
    return found;
}

void FlexibleMusicManager::Awake() {
    if (!dontDestroyOnLoad) {
        _instance = this;
        return;
    }
    FlexibleMusicManager* current = _instance.Get();
    // An instance already marked destroyed does not count, so its successor can take over instead
    // of destroying itself.
    if (current && current != this && !current->gameObject().destroyed()) {
        Log::Error("Duplicate singleton " + gameObject().name() + " (FlexibleMusicManager) created; destroying it now");
        gameObject().world().Destroy(gameObject());
        return;
    }
    _instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject().root());
}

void FlexibleMusicManager::Start() {
    // Keeps a duplicate destroyed in Awake from loading clips and starting to play.
    if (gameObject().destroyed()) return;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        Log::Warning("FlexibleMusicManager on " + gameObject().name() + " has no audio source; adding one");
        source = &gameObject().AddComponent<AudioSource>();
    }
    audioSource = source;
    source->playOnAwake = false;
    source->volume = volume;
    if (loadFromResources) LoadClipsFromResources("");
    Rewind();
    if (playOnAwake) Play();
}

void FlexibleMusicManager::Update() {
    AudioSource* source = Source();
    if (!source) return;
    if (fadeTime > 0)
        SetFadeVolume();
    else
        source->volume = volume;
    // Pause clears isPlaying before it stops the source, so paused music does not pass for a clip
    // that ran out.
    if (isPlaying && !source->isPlaying() && source->time() == 0) ClipFinished();
    source->loop = repeat;
}

void FlexibleMusicManager::AddToPlayList(AudioClip* clip) {
    if (!clip) {
        Log::Warning("FlexibleMusicManager: no clip to add to the play list");
        return;
    }
    playList.push_back(clip);
}

void FlexibleMusicManager::RemoveFromPlayList(int index) {
    if (index < 0 || index >= int(playList.size())) return;
    playList.erase(playList.begin() + index);
}

bool FlexibleMusicManager::LoadClipFromResources(const std::string& name) {
    AudioClip* clip = Resources::Load<AudioClip>(name);
    if (!clip) return false;
    playList.push_back(clip);
    return true;
}

int FlexibleMusicManager::LoadClipsFromResources(const std::string& path) {
    int added = 0;
    for (AudioClip* clip : Resources::LoadAll<AudioClip>(path)) {
        if (std::find(playList.begin(), playList.end(), clip) != playList.end()) continue;
        playList.push_back(clip);
        ++added;
    }
    return added;
}

AudioClip* FlexibleMusicManager::GetPlayListClip(int index) const {
    // This range check lets NowPlaying pass trackNumber as it is, both at -1 and when the list has
    // become shorter than the track.
    return index >= 0 && index < int(playList.size()) ? playList[std::size_t(index)] : nullptr;
}

std::string FlexibleMusicManager::SetFadeIn(float time) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too; 10 is
    // accepted and 10.5 gives the error text.
    if (!(time >= 0 && time <= kMaxFadeTime)) return "Fade in time out of range: " + Decimal(time);
    fadeInTime = time;
    return {};
}

std::string FlexibleMusicManager::SetFadeOut(float time) {
    if (!(time >= 0 && time <= kMaxFadeTime)) return "Fade out time out of range: " + Decimal(time);
    fadeOutTime = time;
    return {};
}

void FlexibleMusicManager::SetFadeInByMessage(float time) {
    if (std::string error = SetFadeIn(time); !error.empty()) Log::Error(error);
}

void FlexibleMusicManager::SetFadeOutByMessage(float time) {
    if (std::string error = SetFadeOut(time); !error.empty()) Log::Error(error);
}

void FlexibleMusicManager::LoadClipByMessage(std::string name) { LoadClipFromResources(name); }

void FlexibleMusicManager::LoadClipsByMessage(std::string path) { LoadClipsFromResources(path); }

void FlexibleMusicManager::SetVolume(float amount) {
    // NaN compares false with both bounds and would pass through clamp; infinite values do clamp,
    // and 0.9 raised by 0.3 ends at 1.
    if (std::isnan(amount)) {
        Log::Warning("FlexibleMusicManager: a volume that is not a number is ignored");
        return;
    }
    volume = std::clamp(amount, 0.0f, 1.0f);
}

void FlexibleMusicManager::PlayPauseToggle() {
    if (isPlaying)
        Pause();
    else
        Play();
}

void FlexibleMusicManager::ToggleMute() {
    // A negative saveVolume means not muted, so muting at volume 0 still counts. From 0.5, muting
    // gives saveVolume 0.5 and volume 0; the next toggle restores 0.5 and sets saveVolume back to
    // -1.
    if (saveVolume < 0) {
        SendControlMessage(Message::MusicManager_Mute);
        saveVolume = volume;
        SetVolume(0);
    } else {
        SendControlMessage(Message::MusicManager_UnMute);
        SetVolume(saveVolume);
        saveVolume = -1;
    }
}

void FlexibleMusicManager::ResumeFromPause() {
    isPlaying = true;
    Fade(0, volume, fadeInTime, true);
}

void FlexibleMusicManager::Play() {
    SendControlMessage(Message::MusicManager_Play);
    if (isPlaying) return;
    AudioSource* source = Source();
    if (trackNumber >= 0) {
        ResumeFromPause();
        // Has to follow ResumeFromPause, since Fade assigns the clip and starts it there; a
        // position set earlier would apply to the clip held before.
        if (source) source->SetTime(saveTime);
        return;
    }
    saveTime = 0;
    Rewind();
    if (trackNumber >= 0) ResumeFromPause();
    if (source) source->SetTime(0);
}

void FlexibleMusicManager::Pause() {
    SendControlMessage(Message::MusicManager_Pause);
    // A second pause (a scene pausing paused music) keeps the place where play resumes.
    if (!isPlaying) return;
    isPlaying = false;
    AudioSource* source = Source();
    // Taken before Fade, which with a fade-out time of 0 stops the source at once and puts it back
    // at this position.
    saveTime = source ? source->time() : 0;
    Fade(volume, 0, fadeOutTime, false);
}

int FlexibleMusicManager::Wrapped(int trackNum) const {
    const int length = int(playList.size());
    if (length == 0) return -1;
    // The remainder keeps the sign of trackNum, hence the added length: in a list of 5, -1 becomes
    // 4 and 5 becomes 0. The return above keeps an empty list from dividing by zero.
    return ((trackNum % length) + length) % length;
}

void FlexibleMusicManager::SetTrack(int trackNum) {
    if (trackNum != trackNumber) SendControlMessage(Message::MusicManager_ChangeTrack);
    saveTime = 0;
    const int length = int(playList.size());
    if (length == 0)
        trackNumber = -1;
    else if (trackNum < 0 || trackNum >= length)
        trackNumber = recycle ? Wrapped(trackNum) : -1;
    else
        trackNumber = trackNum;
}

int FlexibleMusicManager::NextTrack() {
    const int next = trackNumber + 1;
    if (next >= 0 && next < int(playList.size())) return next;
    if (recycle) return Wrapped(next);
    Pause();
    Rewind();
    return -1;
}

int FlexibleMusicManager::PreviousTrack() const {
    const int previous = trackNumber - 1;
    if (previous >= 0 && previous < int(playList.size())) return previous;
    return recycle ? Wrapped(previous) : -1;
}

// Pause stores the old position in saveTime, so a change that sets it to 0 must come afterwards.
// Play does nothing more than announce itself while isPlaying is set, so the pause is also what
// lets it load the new clip. When music is not playing, the closing Pause sends its message and
// returns before touching saveTime.
template <class Change>
void FlexibleMusicManager::ChangeTrackBy(Change change) {
    if (isPlaying) {
        Pause();
        change();
        Play();
    } else {
        change();
        Pause();
    }
}

void FlexibleMusicManager::Rewind() {
    ChangeTrackBy([this] { SetTrack(0); });
}

void FlexibleMusicManager::Next() {
    ChangeTrackBy([this] { SetTrack(NextTrack()); });
}

void FlexibleMusicManager::Previous() {
    ChangeTrackBy([this] { SetTrack(PreviousTrack()); });
}

void FlexibleMusicManager::RewindClip() {
    ChangeTrackBy([this] {
        if (AudioSource* source = Source()) source->SetTime(0);
        saveTime = 0;
    });
}

void FlexibleMusicManager::Stop() {
    Pause();
    // Pause has cleared isPlaying, so this only selects the track: a running fade-out goes on with
    // the old clip, and Fade assigns the new one at the next Play.
    Rewind();
}

Routine FlexibleMusicManager::RewindClipAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    RewindClip();
}

void FlexibleMusicManager::StopClip() {
    Pause();
    // The rewind waits for the length of the fade-out, because moving the source at once would
    // make the clip jump to its start while still audible.
    StartRoutine(RewindClipAfter(fadeOutTime), Name("RewindClip"));
}

void FlexibleMusicManager::PlayTrack(int index) {
    if (index < 0 || index >= int(playList.size())) return;
    // Pausing first makes Play accept the request even if music is running; SetTrack then clears
    // the position saved here, so choosing the current track starts it over.
    Pause();
    SetTrack(index);
    Play();
}

void FlexibleMusicManager::MoveForward(float seconds) {
    AudioSource* source = Source();
    AudioClip* clip = source ? source->clip : nullptr;
    const bool wasPlaying = isPlaying;
    if (!clip || !std::isfinite(seconds)) {
        if (wasPlaying) {
            Pause();
            Play();
        }
        return;
    }
    // Read before Pause, which may stop the source, and held inside the clip: 175 s plus 10 in a
    // clip of 180 gives 180, and 5 s minus 10 gives 0.
    const float position = std::clamp(source->time() + seconds, 0.0f, clip->length());
    if (wasPlaying) Pause();
    source->SetTime(position);
    // Replaces the position Pause stored, which Play would otherwise return to.
    saveTime = position;
    if (wasPlaying) Play();
}

void FlexibleMusicManager::MoveBackward(float seconds) { MoveForward(-seconds); }

void FlexibleMusicManager::Shuffle() {
    if (isPlaying) {
        // Pausing keeps Rewind from starting the old first clip, and rewinding before the reorder
        // leaves trackNumber at 0, so Play starts whichever clip lands first.
        Pause();
        Rewind();
        Randomize(playList);
        Play();
        return;
    }
    if (trackNumber >= 0) {
        Pause();
        Rewind();
    }
    Randomize(playList);
}

void FlexibleMusicManager::Randomize(std::vector<AudioClip*>& list) {
    const int count = int(list.size());
    // Each place swaps with a strictly later one, so no entry stays where it was; drawing i itself
    // as well would allow that. A, B, C with draws 1 and 2 becomes B, A, C and then B, C, A. Lists
    // of one or none are left alone.
    for (int i = 0; i + 1 < count; ++i) std::swap(list[std::size_t(i)], list[std::size_t(Random::Range(i + 1, count))]);
}

float FlexibleMusicManager::TimeInSeconds() const {
    const AudioSource* source = Source();
    return source ? source->time() : 0;
}

float FlexibleMusicManager::LengthInSeconds() const {
    const AudioSource* source = Source();
    // Measures the clip the source holds, which Fade assigns when play starts, so a track chosen
    // while paused does not count until then.
    return source && source->clip ? source->clip->length() : 0;
}

// On a sounding source this records the fade for SetFadeVolume to step through, and a fade-in also
// reloads the clip, because the track may have changed. A silent source has nothing to fade out,
// and on a fade-in it starts directly at endVolume.
void FlexibleMusicManager::Fade(float startVolume, float endVolume, float time, bool fadeIn) {
    AudioSource* source = Source();
    if (!source) return;
    if (source->isPlaying()) {
        fadeStartTime = float(Time::time());
        fadeStartVolume = startVolume;
        fadeEndVolume = endVolume;
        fadeTime = time;
        fadingOut_ = !fadeIn;
        source->volume = startVolume;
        if (!fadeIn) {
            // A fade of no length never reaches its step: the music stops here, at its place.
            if (time <= 0) {
                fadeTime = 0;
                source->Stop();
                source->SetTime(saveTime);
            }
            return;
        }
        // During a track change the source may still be sounding from the fade-out Pause has just
        // begun; the values above replace that fade, so the old clip is cut and the new one fades
        // in.
        source->Stop();
        source->clip = NowPlaying();
        source->Play();
        return;
    }
    if (!fadeIn) return;
    source->clip = NowPlaying();
    source->volume = endVolume;
    source->Play();
}

void FlexibleMusicManager::SetFadeVolume() {
    AudioSource* source = Source();
    // Lowering the volume during a fade also lowers its target, such as from 0.5 to 0.2; a raised
    // volume takes effect when the fade is over.
    fadeEndVolume = std::clamp(fadeEndVolume, 0.0f, volume);
    // Update calls this only with fadeTime above 0, so there is no division by zero. At 0.25 s
    // into a fade-in of 0.5 s to volume 0.5, t is 0.5 and the source gets 0.25.
    const float t = (float(Time::time()) - fadeStartTime) / fadeTime;
    if (t >= 1) {
        fadeTime = 0;
        if (fadingOut_) {
            source->Stop();
            // The clip ran on during the fade, so it is put back: paused at 30 s with a fade of 1
            // s, it stops near 31 and returns to 30. MoveForward reads this position as well.
            source->SetTime(saveTime);
        }
        source->volume = volume;
        return;
    }
    source->volume = (1 - t) * fadeStartVolume + t * fadeEndVolume;
}

// With autoAdvance off, the source is already back at 0, so Pause saves 0 and the next Play starts
// the same clip again.
void FlexibleMusicManager::ClipFinished() {
    if (autoAdvance)
        Next();
    else
        Pause();
}

void FlexibleMusicManager::SendControlMessage(Message message) {
    // Built once, at the first call, and indexed by the enum, so a new message needs an entry here
    // too.
    static const Name names[] = {Name(kMessageNames[0]), Name(kMessageNames[1]), Name(kMessageNames[2]),
                                 Name(kMessageNames[3]), Name(kMessageNames[4])};
    const Name name = names[int(message)];
    GameObject& self = gameObject();
    if (sendControlMessagesUpward) self.SendMessageUpwards(name, Arg(), SendMode::DontRequireReceiver);
    if (sendControlMessagesDownward) self.BroadcastMessage(name, Arg(), SendMode::DontRequireReceiver);
    if (sendControlMessagesToThisObject) self.SendMessage(name, Arg(), SendMode::DontRequireReceiver);
    if (logControlMessages) Log::Info(std::string("Control Message: \"") + kMessageNames[int(message)] + "\"");
}

}  // namespace Music
