#include "app/run_setup.h"

#include <filesystem>

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/standard_systems.h"
#include "scenes/common/persistent_objects.h"

namespace App {

std::string PrepareRun(const RunnerOptions& o) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        if (!std::filesystem::is_directory(o.dataDir, ec)) return "cannot use data folder \"" + o.dataDir + "\"";
    }
    if (o.printLog) {
        Platform::Log::SetEcho(false);
        Platform::Log::SetPrintToStdout(true);
    }
    return {};
}

Platform::EngineOptions EngineOptionsFor(const RunnerOptions& o) {
    Platform::EngineOptions engineOptions;
    engineOptions.seed = o.seed;
    engineOptions.params = o.params;
    engineOptions.dataDir = o.dataDir;
    if (o.physicsDt) engineOptions.fixedDeltaTime = float(*o.physicsDt);
    return engineOptions;
}

void StartServices(Platform::Engine& engine, const RunnerOptions& o, bool headless) {
    Platform::InstallStandardSystems(engine, {.headless = headless});
    if (Platform::AdService* ads = engine.GetSystem<Platform::AdService>()) ads->SetBehaviour(o.ads);
    Scenes::PersistentObjects::Install(engine);
}

std::string SceneParamsError(const Platform::Engine& engine) {
    const std::string problem = engine.params().Problem();
    return problem.empty() ? problem : "scene \"" + engine.activeScene() + "\": " + problem;
}

}  // namespace App
