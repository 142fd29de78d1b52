// A fixture for the music player: an engine with the headless audio system (sources keep time,
// no device), short silent clips of known lengths, and a manager whose control messages are
// written down in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "helpers/engine_fixture.h"
#include "music/flexible_music_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/standard_systems.h"

namespace TestSupport {

// Writes down every control message its object receives.
class MessageRecorder : public Platform::Component {
    POCKET_COMPONENT(MessageRecorder)
public:
    std::vector<std::string> heard;
    void Play() { heard.push_back("Play"); }
    void Pause() { heard.push_back("Pause"); }
    void Mute() { heard.push_back("Mute"); }
    void UnMute() { heard.push_back("UnMute"); }
    void ChangeTrack() { heard.push_back("ChangeTrack"); }

    static void Describe(Platform::ClassBuilder<MessageRecorder>& b) {
        b.Op("MusicManager_Play", &MessageRecorder::Play);
        b.Op("MusicManager_Pause", &MessageRecorder::Pause);
        b.Op("MusicManager_Mute", &MessageRecorder::Mute);
        b.Op("MusicManager_UnMute", &MessageRecorder::UnMute);
        b.Op("MusicManager_ChangeTrack", &MessageRecorder::ChangeTrack);
    }
};

class MusicFixture : public EngineFixture {
protected:
    MusicFixture() { Platform::InstallStandardSystems(engine); }

    Platform::AudioClip* Clip(const std::string& name, float seconds) {
        clips_.push_back(Platform::AudioClip::Silent(name, seconds));
        return clips_.back().get();
    }
    // A manager over `count` clips of 100 s named T1, T2, ... (not yet started).
    Music::FlexibleMusicManager& Manager(int count, bool playOnAwake = false) {
        Platform::GameObject& o = world().CreateObject("Music");
        o.AddComponent<Platform::AudioSource>();
        recorder = &o.AddComponent<MessageRecorder>();
        auto& m = o.AddComponent<Music::FlexibleMusicManager>([&](Music::FlexibleMusicManager& m) {
            for (int i = 1; i <= count; ++i) m.playList.push_back(Clip("T" + std::to_string(i), 100));
            m.playOnAwake = playOnAwake;
        });
        return m;
    }
    Platform::AudioSource& Source(Music::FlexibleMusicManager& m) { return *m.audioSource; }

    MessageRecorder* recorder = nullptr;

private:
    std::vector<std::unique_ptr<Platform::AudioClip>> clips_;
};

}  // namespace TestSupport
