// Stored settings as game code reaches them: the running engine's store. Outside an engine the
// calls go to a store kept in memory, so code run without one neither crashes nor persists.
//
// Game code reads here and writes only through the declarations of `stored_values.h` (a wallet
// adds, a record keeps the better, an unlock only goes on, a choice replaces), so no value is
// written the wrong way; the store's own writes are for the engine's tools and for tests.
//
// Every engine starts its store (in its data folder, or in memory without one) as it is made,
// together with a system that retries, at the start of each frame, writes the file refused.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/settings_store.h"

namespace Platform {

class Settings {
public:
    // The value under `key`, or `defaultValue` when absent or stored with another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    // Removes every key (a player starting over).
    static void DeleteAll();

    // The store behind these calls.
    static SettingsStore& Store();

    // A scope of writes that are saved together at Commit, or undone if it ends without.
    class Transaction : public SettingsTransaction {
    public:
        Transaction() : SettingsTransaction(Store()) {}
    };
};

}  // namespace Platform
