// The app's music manager, one of the persistent objects: it plays the tracks in assets/music/
// one after another through every scene, with its own source, so the menus' clicks and the
// games' sounds never fade with it.
#include "music/flexible_music_manager.h"
#include "platform/audio/audio_source.h"
#include "scenes/common/music_mute.h"
#include "scenes/common/persistent_objects.h"

namespace Scenes {
namespace {

Platform::GameObject& MakeMusicManager(Platform::World& world) {
    Platform::GameObject& object = world.CreateObject("MusicManager");
    object.AddComponent<Platform::AudioSource>([](Platform::AudioSource& s) { s.playOnAwake = false; });
    Music::FlexibleMusicManager& manager = object.AddComponent<Music::FlexibleMusicManager>([](Music::FlexibleMusicManager& m) {
        m.playOnAwake = true;
        m.volume = 0.6f;
        m.fadeInTime = 0.8f;
        m.fadeOutTime = 1.2f;
    });
    manager.LoadClipsFromResources("music");
    object.AddComponent<MusicMute>();
    return object;
}

const PersistentObjects::Registration registration("MusicManager", 30, &MakeMusicManager);

}  // namespace
}  // namespace Scenes
