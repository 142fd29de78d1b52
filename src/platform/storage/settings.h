// Stored settings as game code reaches them: the running engine's store. Outside an engine the
// calls go to a store kept in memory, so code run without one neither crashes nor persists.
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
    // Writes the value at once (see SettingsStore for what happens when the file refuses it).
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // See SettingsStore: additions, records and seeded defaults keep what a file read late holds.
    static int AddInt(std::string_view key, int delta, int defaultValue = 0);
    static void RaiseInt(std::string_view key, int value);
    static void RaiseFloat(std::string_view key, float value);
    static void SeedInt(std::string_view key, int value);
    static void SeedFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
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
