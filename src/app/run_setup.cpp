#include "app/run_setup.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/settings_snapshot.h"
#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/localization/localization_service.h"
#include "platform/standard_systems.h"
#include "platform/storage/settings_store.h"
#include "scenes/common/persistent_objects.h"

namespace App {
namespace {

// These words go into the `record` line and are read back by ParseAdBehaviour, so both must use
// the same spelling. The return after the switch covers a value outside the enumerators.
const char* AdsWord(Platform::AdBehaviour b) {
    switch (b) {
        case Platform::AdBehaviour::Watch: return "watch";
        case Platform::AdBehaviour::Skip: return "skip";
        case Platform::AdBehaviour::Fail: return "fail";
        case Platform::AdBehaviour::Unready: return "unready";
    }
    return "watch";
}


// Whether a file can be made in `folder`: the folder is made if missing, then a probe file is
// created and removed. Empty when the folder is usable, else why not.
std::string FolderProblem(const std::string& folder) {
    std::error_code ec;
    // The error_code overloads report failure without throwing. The is_directory check decides, so
    // a folder that already exists passes and a plain file at that path does not.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec.message() : "not a folder";
    std::string probe = folder + "/.pocket-arcade-probe-XXXXXX";
    // mkstemp replaces the XXXXXX in place with a name not yet in use, so no existing file is
    // touched and `probe` then holds the name to unlink. Creating a real file tests what
    // permission bits alone would not show, such as a read-only mount.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return {};
}

}  // namespace

std::string PrepareRun(const RunnerOptions& o) {
    // A folder that cannot be made and one that exists but takes no files are the same error:
    // either way nothing would be saved.
    if (!o.dataDir.empty())
        if (const std::string why = FolderProblem(o.dataDir); !why.empty())
            return "cannot use data folder \"" + o.dataDir + "\": " + why;
    // Reached only once the folder has passed, so a failed call leaves the log's routing as it
    // was.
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
    // Without --physics-dt the engine's own default step stays.
    if (o.physicsDt) engineOptions.fixedDeltaTime = float(*o.physicsDt);
    return engineOptions;
}

void StartServices(Platform::Engine& engine, const RunnerOptions& o, bool headless) {
    Platform::InstallStandardSystems(engine, {.headless = headless, .offlineMix = headless && !o.mixFile.empty()});
    if (Platform::AdService* ads = engine.GetSystem<Platform::AdService>()) ads->SetBehaviour(o.ads);
    Scenes::PersistentObjects::Install(engine);
}

std::string SceneParamsError(const Platform::Engine& engine) {
    const std::string problem = engine.params().Problem();
    return problem.empty() ? problem : "scene \"" + engine.activeScene() + "\": " + problem;
}

std::string StartFromRecording(const RunnerOptions& o, const InputScript& script, Platform::Engine& engine) {
    if (!script.settings) return {};
    Platform::SettingsStore& store = engine.Get<Platform::SettingsStore>();
    std::string error = ApplySettingsSnapshot(store, *script.settings);
    if (!error.empty()) return "data folder \"" + o.dataDir + "\": " + error;
    // The language started with the engine, from the store as it was before the recording's
    // settings: it takes the recorded one, or the replay would play (and store) another.
    using Platform::LocalizationService;
    if (auto* language = engine.Find<LocalizationService>(); language && store.HasKey(LocalizationService::kLanguageKey))
        language->SetCurrentLanguage(store.GetString(LocalizationService::kLanguageKey));
    return {};
}

std::unique_ptr<SessionRecorder> StartRecording(const RunnerOptions& o, Platform::Engine& engine,
                                                Platform::Input& input, const std::string& startSettings,
                                                std::string& error) {
    if (o.recordFile.empty()) return nullptr;
    RecordingHeader header;
    header.scene = o.scene;
    header.seed = o.seed;
    header.device = Platform::Device::KindName(Platform::Device::kind());
    header.screenWidth = Platform::Screen::width();
    header.screenHeight = Platform::Screen::height();
    // Taken from the engine, not from --physics-dt, so the header holds the float step in use even
    // when the option was left out.
    header.physicsDt = engine.time().fixedDeltaTime;
    // A parameter `speed` of 2 becomes "speed=2" here and "param=speed=2" in the record line.
    for (const auto& [name, value] : o.params.all()) header.params.push_back(name + "=" + value);
    header.ads = AdsWord(o.ads);
    std::unique_ptr<SessionRecorder> recorder = SessionRecorder::Open(o.recordFile, header, startSettings, error);
    if (recorder) recorder->Attach(input);
    return recorder;
}

}  // namespace App
