// The settings store opened on a file of arbitrary bytes: read, written, joined and closed. An
// unsound file is moved aside and a fresh store started; nothing crashes.
#include <cstdint>

#include "fuzz_temp_file.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Platform::Log::SetEcho(false), true);
    (void)quiet;
    const std::string path = Fuzz::WriteInput("settings.db", data, size).string();
    {
        Platform::SettingsStore store(path);
        (void)store.GetInt("Money");
        (void)store.GetFloat("Level1HighScore");
        (void)store.GetString("Language");
        store.AddInt("Money", 250);
        store.RaiseFloat("Level1HighScore", 1200.5f);
        store.SeedInt("Ardo_Striker_health", 3);
        {
            Platform::SettingsTransaction buy(store);
            store.AddInt("Money", -100);
            store.RaiseInt("VexUnit_Striker", 1);
            store.SetInt("Ardentor_CurrentPlayer", 1);
            buy.Commit();
        }
        store.DeleteKey("pov_trigger");
        (void)store.Entries();
    }
    Platform::Log::Clear();
    return 0;
}
