// The SQLite file behind the settings store: one connection, kept open, in WAL mode with
// synchronous FULL, so a write that returned Ok survives the process being killed right after.
// Every statement is prepared once and takes keys and values as bound parameters.
//
// Opening checks the file (PRAGMA quick_check, then its tables: none at all for a new file, else
// exactly our one table of our shape). Anything under the store's name that is not a sound store
// of ours (garbage, truncated, zero length, another program's tables, a settings table of
// another shape, a folder, a link to nothing) is renamed aside together with its -wal and -shm
// files as "<name>.corrupt-<UTC time>", a warning is logged and a fresh file is started; so is a
// file whose rows our writes break (a constraint of another program). Busy, full, read-only and
// I/O errors are Transient: the caller keeps its values and retries. A failed open or a retry
// never leaves a connection behind.
//
// A change is joined to what the file holds at the moment it is written, inside the write's
// transaction (BEGIN IMMEDIATE takes the file's write lock first, so no other session's write
// comes between the read of a row and its new value): an addition is added to the stored value,
// a record keeps the better of the two, a seed yields to a stored value. So two sessions on one
// file each keep their own changes, whatever the order of their writes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/setting_value.h"

namespace Platform {

class SettingsDatabase {
public:
    enum class Result { Ok, Transient, Corrupt };

    // How a change joins the value the file holds under its key.
    enum class Merge : unsigned char {
        Replace,     // the change's value (or, null, the key's absence) replaces what is stored
        Add,         // `delta` is added to a stored int (held to int's range); else `value` is written
        KeepLarger,  // the larger of a stored value of the same type and `value`
        KeepSmaller, // the smaller of the two
        Seed,        // `value` is written only where nothing is stored
    };

    // One row to write: `value` null deletes the key. After an Ok write, `result` holds what the
    // file holds under the key (none: absent).
    struct Change {
        std::string_view key;
        const SettingValue* value;
        Merge merge = Merge::Replace;
        long long delta = 0;
        std::optional<SettingValue> result{};
    };

    // For a record (KeepLarger, KeepSmaller), whether `offered` should replace `held` of the same
    // type: it is better, or `held` is not a number while `offered` is.
    static bool Improves(const SettingValue& offered, const SettingValue& held, Merge merge);

    explicit SettingsDatabase(std::string path);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens and checks the file if it is not open yet, replacing an unsound one by a fresh store.
    Result Open();
    bool isOpen() const;
    // Reads every stored row; rows that cannot be read as their type are skipped with a warning.
    Result ReadAll(std::map<std::string, SettingValue, std::less<>>& out);
    // Reads the row of `key` as it is now (none: absent, or unreadable as its type).
    Result ReadOne(std::string_view key, std::optional<SettingValue>& out);
    // Writes the changes, after deleting every row when `clearAll`, as one transaction, each
    // joined to the stored row by its merge; fills each change's `result`.
    Result Write(bool clearAll, std::span<Change> changes);
    // Closes the file, moves it aside as unsound and opens a fresh one.
    Result StartFresh(std::string_view reason);
    // Runs `listener` after every write that reached the file, or none when null: where files
    // live in memory (the browser's), the listener copies them to lasting storage.
    using CommittedListener = void (*)();
    static void SetCommittedListener(CommittedListener listener);
    // The last SQLite error message, for log lines.
    const std::string& lastError() const { return lastError_; }
    const std::string& path() const { return path_; }

private:
    struct Connection;
    Result OpenFile();
    Result Suspect(std::unique_ptr<Connection> c, Result result);
    int Merged(Change& change);
    bool MoveAside(std::string_view reason);
    void Close();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Connection> suspect_;  // an unsound file's connection, closed once it is moved
    std::string lastError_;
    bool warnedStuck_ = false;  // an unsound file that cannot be moved is reported once
};

}  // namespace Platform
