#include "platform/standard_systems.h"

#include "platform/input/input_system.h"

namespace Platform {

void InstallStandardSystems(Engine& engine, const StandardSystemsOptions& options) {
    (void)options;
    engine.AddSystem<InputSystem>();
}

}  // namespace Platform
