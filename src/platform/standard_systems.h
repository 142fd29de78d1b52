// The engine's standard services, installed in the order the frame loop needs them: input is
// latched first, the user interface reads it before Update, physics runs in the physics steps,
// animation and audio after Update, rendering last. Services add their system here.
#pragma once

#include "platform/core/engine.h"

namespace Platform {

struct StandardSystemsOptions {
    bool headless = true;  // no window, no audio device
};

void InstallStandardSystems(Engine& engine, const StandardSystemsOptions& options = {});

}  // namespace Platform
