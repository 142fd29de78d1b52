// The app's persistent objects: the objects that outlive every scene load (the log console, the
// ads manager, the ad overlay, and whatever a service adds). They are made once, before the
// first scene's own objects, whichever scene opens first (`--scene Level1` included), and never
// again while they live: their components do not look for an earlier copy, so this helper does.
//
// Adding one: in the service's scene file, write a maker that builds the object in the world
// (a root object; the helper marks it to persist) and register it from a static initialiser:
//
//     Platform::GameObject& MakeMusicManager(Platform::World& world) { ... }
//     const Scenes::PersistentObjects::Registration music("MusicManager", 30, &MakeMusicManager);
//
// Makers run in order of `order` (then name): the console at 10, the ads manager at 20, the ad
// overlay at 90. An object destroyed later is made again at the next scene load.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_registry.h"

namespace Scenes::PersistentObjects {

using Maker = Platform::GameObject& (*)(Platform::World& world);

struct Registration {
    Registration(const char* name, int order, Maker make);
};

// Makes every registered object that is not alive in the scene's world.
void Ensure(Platform::SceneContext& scene);
// Makes the engine run Ensure before every scene it loads.
void Install(Platform::Engine& engine);

}  // namespace Scenes::PersistentObjects
