// The cost of a stored-setting write: committed to the SQLite file at once (a sync per write),
// several writes in one transaction, and a store kept in memory for comparison.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace {

// A store in a fresh temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern =
            std::filesystem::temp_directory_path().string() + "/pocket-bench-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable string, and pattern
        // then holds the real folder name.
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store_.emplace(folder_ + "/settings.db");
    }
    ~TempStore() {
        // The store is closed before its folder is deleted. The error_code form of remove_all
        // reports a file system error through ec instead of throwing it out of the destructor.
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Platform::SettingsStore& store() { return *store_; }

private:
    std::string folder_;
    // Optional so that the store can be opened once the folder name is known and closed before the
    // folder is removed.
    std::optional<Platform::SettingsStore> store_;
};

void BM_SettingWriteToFile(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    TempStore temp;
    int value = 0;
    // The value goes up each time, so no write repeats the number already stored.
    for (auto _ : state) benchmark::DoNotOptimize(temp.store().SetInt("Money", ++value));
}
BENCHMARK(BM_SettingWriteToFile);

void BM_TenSettingWritesInOneTransaction(benchmark::State& state) {
    Platform::Log::SetEcho(false);
    TempStore temp;
    // The keys are built as strings before the loop, so their construction is not timed.
    const std::string keys[] = {"Money",
                                "Ardo_Unit_health",
                                "Ardo_Unit_shotDamage",
                                "Ardo_Unit_fireRate",
                                "RezoruUnlock",
                                "Dunmarra_Coins",
                                "SoundVolume",
                                "Ardentor_CurrentStage",
                                "Ardentor_CurrentPlayer",
                                "pov_trigger"};
    int value = 0;
    for (auto _ : state) {
        // Opened before the ten writes and committed after them, all within one iteration. An
        // iteration here is therefore ten settings; divide its time by ten to compare it with the
        // single write above.
        Platform::SettingsTransaction t(temp.store());
        ++value;
        for (const std::string& key : keys) temp.store().SetInt(key, value);
        benchmark::DoNotOptimize(t.Commit());
    }
}
BENCHMARK(BM_TenSettingWritesInOneTransaction);

void BM_SettingWriteInMemory(benchmark::State& state) {
    // Built without a path, so this store is the one kept in memory and the loop measures a write
    // without the file.
    Platform::SettingsStore store;
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.SetInt("Money", ++value));
}
BENCHMARK(BM_SettingWriteInMemory);

void BM_SettingRead(benchmark::State& state) {
    Platform::SettingsStore store;
    // Stored before the loop, so every timed read looks up a key that exists.
    store.SetInt("Money", 5);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Money"));
}
BENCHMARK(BM_SettingRead);

}  // namespace
