#include "common/global_music.h"

#include <vector>

#include "platform/core/game_object.h"

namespace Vexmoor {

void VexGlobalMusic::Awake() {
    // Counts this object too, and any tagged object without a keeper: two objects created in
    // one scene at once both see two and both go.
    std::vector<Platform::GameObject*> tagged;
    gameObject().world().FindGameObjectsWithTag(Platform::Name(musicTag), tagged);
    if (tagged.size() >= 2) gameObject().world().Destroy(gameObject());
}

void VexGlobalMusic::Start() {
    if (dontDestroyOnLoad) gameObject().world().DontDestroyOnLoad(gameObject());
}

}  // namespace Vexmoor
