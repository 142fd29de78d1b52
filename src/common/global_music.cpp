#include "common/global_music.h"

#include <vector>

#include "platform/core/game_object.h"

namespace {

// Counts this object too, and any tagged object without a keeper: two objects created in one
// scene at once both see two and both go.
template <class Keeper>
void RemoveIfKeptAlready(Keeper& keeper) {
    std::vector<Platform::GameObject*> tagged;
    keeper.gameObject().world().FindGameObjectsWithTag(Platform::Name(keeper.musicTag), tagged);
    if (tagged.size() >= 2) keeper.gameObject().world().Destroy(keeper.gameObject());
}

template <class Keeper>
void KeepIfAsked(Keeper& keeper) {
    if (keeper.dontDestroyOnLoad) keeper.gameObject().world().DontDestroyOnLoad(keeper.gameObject());
}

}  // namespace

namespace Vexmoor {

void VexGlobalMusic::Awake() { RemoveIfKeptAlready(*this); }
void VexGlobalMusic::Start() { KeepIfAsked(*this); }

}  // namespace Vexmoor

namespace Pelbrook {

void PelGlobalMusic::Awake() { RemoveIfKeptAlready(*this); }
void PelGlobalMusic::Start() { KeepIfAsked(*this); }

}  // namespace Pelbrook
