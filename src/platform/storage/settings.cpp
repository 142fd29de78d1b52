/*
 * Forwards each static call to the current engine's store, or to a process-wide fallback when no
 * engine is current. Both the start hook and these calls reach the engine's store through one
 * find-or-create helper.
 */
#include "platform/storage/settings.h"

#include "platform/core/engine.h"
#include "platform/storage/data_folder.h"

namespace Platform {
namespace {

// Writes the file refused (busy, full, read-only) are tried again before each frame's input.
class SettingsRetrySystem final : public EngineSystem {
public:
    explicit SettingsRetrySystem(SettingsStore& store) : store_(store) {}
    void BeginFrame() override { store_.RetryPendingWrites(); }

private:
    SettingsStore& store_;
};

SettingsStore& StoreOf(Engine& engine) {
    // Looking first keeps one store per engine, whichever caller comes first; a second would hold
    // its own map of values.
    if (SettingsStore* store = engine.Find<SettingsStore>()) return *store;
    return engine.AddService<SettingsStore>(SettingsFileIn(engine.dataDir()));
}

void StartSettings(Engine& engine) { engine.AddSystem<SettingsRetrySystem>(StoreOf(engine)); }

const EngineStartRegistration start(&StartSettings);

}  // namespace

SettingsStore& Settings::Store() {
    if (Engine::HasCurrent()) return StoreOf(Engine::Current());
    // Built on the first call made without an engine; its values are not carried into an engine's
    // store later.
    static SettingsStore detached;
    return detached;
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Settings::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Settings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Settings::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace Platform
