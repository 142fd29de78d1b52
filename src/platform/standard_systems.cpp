/*
 * Adds the engine's systems in a fixed sequence and chooses which audio backend the last of them
 * receives.
 */
#include "platform/standard_systems.h"

#include "platform/ads/ad_service.h"
#include "platform/animation/animation_system.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/offline_mixer.h"
#include "platform/backend/sdl_audio_backend.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/pointer_on_collider.h"
#include "platform/ui/ui_system.h"

namespace Platform {

void InstallStandardSystems(Engine& engine, const StandardSystemsOptions& options) {
    engine.AddSystem<InputSystem>();
    engine.AddSystem<AdService>();
    engine.AddSystem<UiSystem>();
    engine.AddSystem<PhysicsSystem>();
    engine.AddSystem<PointerOnColliderSystem>();
    engine.AddSystem<AnimationSystem>();
    std::unique_ptr<AudioBackend> sound;
    // A windowed run ignores offlineMix. Headless without it leaves `sound` null, and AudioSystem
    // is still added, so it has to be able to work with no backend.
    if (!options.headless) sound = OpenSdlAudioBackend();
    else if (options.offlineMix) sound = std::make_unique<OfflineMixer>();
    engine.AddSystem<AudioSystem>(std::move(sound));
}

}  // namespace Platform
