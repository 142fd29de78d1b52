// Stored settings: a persistent key-value store of ints, floats and strings.
//
// Design: every value lives in a sorted in-memory map, which answers all reads; the SQLite file
// (SettingsDatabase) mirrors it. Each write updates the map and is committed to the file at once,
// so a write that returned true survives the process being killed right after. When the file is
// busy, full, read-only or cannot be opened, the write stays in the map and its key is marked
// pending; pending keys are written together on the next write or retry (at most about once a
// second, so a locked file does not stall every frame) and at close. The store is never reset
// for such errors, and a missing file never stops the app: it runs from memory until the file
// can be reached, then merges what the file held with what was written meanwhile.
//
// Every write is joined to what the file holds at the moment it reaches it, inside one SQLite
// transaction, by the way it was made: SetX replaces (a choice the player made), AddInt adds its
// change to the stored value (money earned or spent), RaiseX / KeepBetter keep the better of the
// file's value and ours (a record), SeedX yields to a stored value (a default put in place). A
// pending key keeps its way and, for additions, the sum of its changes, so it is joined the same
// way however late it reaches the file. So any number of sessions on one file keep all their
// changes, and a session that could not read the file at start never writes its defaults over
// it: it says so once, keeps its changes in memory, and once the file can be read writes only
// the keys it changed. After each write the map holds what the file holds for those keys.
//
// Writes inside a SettingsTransaction are held until its Commit and written in one SQLite
// transaction; an undo log restores the map (and the pending ways) if the scope ends without.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/setting_value.h"
#include "platform/storage/settings_database.h"

namespace Platform {

// One stored setting as text, for listings: key, "int"/"float"/"string", value.
struct SettingEntry {
    std::string key;
    std::string type;
    std::string value;
};

class SettingsStore {
public:
    // Opens (or creates) the store file at `path`; an empty path keeps the settings in memory.
    explicit SettingsStore(std::string path = {});
    // Makes a last attempt to save writes that are still pending.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The value under `key`, or `defaultValue` when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Writes `value` under `key`, replacing any value of any type. Returns false when the file
    // refused the write: the value is kept in memory and saved later.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // Adds `delta` to the int under `key` (`defaultValue` when absent or of another type), held
    // to int's range; returns the new value. Changes made while the file could not be read are
    // added to the stored value once it can.
    int AddInt(std::string_view key, int delta, int defaultValue = 0);
    // Writes `value` unless `key` holds at least as much (a best score, an upgrade level).
    bool RaiseInt(std::string_view key, int value);
    bool RaiseFloat(std::string_view key, float value);
    // Writes `value` unless `key` holds a value of its type at least as good: larger, or smaller
    // for a record where less is better.
    bool KeepBetter(std::string_view key, SettingValue value, Better better);
    // Writes `value` only if `key` is absent: a default put in place, which a value the file
    // turns out to hold replaces.
    bool SeedInt(std::string_view key, int value);
    bool SeedFloat(std::string_view key, float value);

    // Whether `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    // Removes `key`; false when the file refused it (kept pending, as for writes).
    bool DeleteKey(std::string_view key);
    // Removes every key; false when the file refused it (kept pending).
    bool DeleteAll();

    // Every setting, sorted by key (byte order), for listings such as the runner's dump.
    std::vector<SettingEntry> Entries() const;

    // Takes the value the file holds under `key` now into the map (another session may have
    // changed it since this one read it), unless this session has a write of it pending or the
    // file cannot be read; a purchase checks the money with it.
    void Reread(std::string_view key);

    // Tries again to save writes the file refused earlier; cheap when there are none. The engine
    // calls it once a frame.
    void RetryPendingWrites();
    // Whether some writes are waiting for the file.
    bool hasPendingWrites() const { return !pending_.empty() || pendingClearAll_; }
    // The store file; empty for a store kept in memory.
    const std::string& path() const { return path_; }

    // Goes up whenever values read from the file replace values this session held or assumed
    // (the file read late, another session's changes joined in), so a screen showing a stored
    // value knows when to read it again.
    std::uint64_t revision() const { return revision_; }

    // Which keys the app reads, with the type it asked for ('i', 'f', 's'; '?' for HasKey):
    // while `into` is set, every read records its key there. Tools that feed the app damaged
    // settings (the message storm) learn from it what to damage; null stops the recording.
    using ReadLog = std::map<std::string, char, std::less<>>;
    void RecordReads(ReadLog* into) { readLog_ = into; }

private:
    friend class SettingsTransaction;
    using Map = std::map<std::string, SettingValue, std::less<>>;
    using Merge = SettingsDatabase::Merge;
    // A key waiting for the file: how it joins the stored value, and for additions their sum.
    struct PendingWrite {
        Merge merge;
        long long delta;
    };
    struct Undo {
        std::string key;
        std::optional<SettingValue> previous;
        std::optional<PendingWrite> wasPending;
        bool clearAll = false;  // marks a DeleteAll inside the transaction
    };

    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    bool Keep(std::string_view key, SettingValue value, Merge merge);
    bool Assign(std::string_view key, SettingValue value, Merge merge = Merge::Replace, long long delta = 0);
    void NotePending(std::string_view key, Merge merge, long long delta);
    bool Save();
    bool Flush(bool force);
    bool EnsureLoaded();
    void MarkAllPending();
    bool IsPending(std::string_view key) const;
    void RecordUndo(std::string_view key, Map::iterator current);
    bool Replace();
    void Failed();
    void Succeeded();
    void NoteRead(std::string_view key, char type) const;

    std::size_t BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction(std::size_t undoStart);

    std::string path_;
    std::unique_ptr<SettingsDatabase> database_;  // null for a store kept in memory
    Map values_;
    std::map<std::string, PendingWrite, std::less<>> pending_;
    bool pendingClearAll_ = false;
    bool loaded_ = false;   // the file's rows have been read into values_
    bool failing_ = false;  // a warning about refused writes is out
    bool warnedUnread_ = false;  // the warning about a file that cannot be read is out
    std::chrono::steady_clock::time_point nextAttempt_{};
    std::vector<SettingsDatabase::Change> batch_;
    std::vector<Undo> undo_;
    int transactionDepth_ = 0;
    std::uint64_t revision_ = 0;
    ReadLog* readLog_ = nullptr;
};

// A scope for writes that belong together (spend money and unlock a unit): they reach the file
// together at Commit, or not at all. Ending the scope without Commit undoes them. A scope opened
// inside another joins it: only the outermost Commit writes.
class SettingsTransaction {
public:
    explicit SettingsTransaction(SettingsStore& store);
    ~SettingsTransaction();
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

    // Saves the scope's writes; false when the file refused them (kept in memory, saved later).
    bool Commit();
    // Undoes the scope's writes.
    void Rollback();

private:
    SettingsStore* store_;
    std::size_t undoStart_;
    bool open_ = true;
};

}  // namespace Platform
