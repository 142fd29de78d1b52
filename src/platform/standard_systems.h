// The engine's standard services, installed in the order the frame loop needs them: input is
// latched first, the user interface reads it before Update, physics runs in the physics steps,
// animation and audio after Update, rendering last. Services add their system here. The ad
// service comes right after input, so its events of a frame reach the game before the frame's
// interface clicks and updates.
#pragma once

#include "platform/core/engine.h"

namespace Platform {

struct StandardSystemsOptions {
    bool headless = true;  // no window, no audio device
    bool offlineMix = false;  // headless: the sound mixed in software (OfflineMixer), kept, not played
};

void InstallStandardSystems(Engine& engine, const StandardSystemsOptions& options = {});

}  // namespace Platform
