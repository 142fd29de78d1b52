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
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/setting_value.h"

namespace Platform {

class SettingsDatabase {
public:
    enum class Result { Ok, Transient, Corrupt };

    // One row to write: `value` null deletes the key.
    struct Change {
        std::string_view key;
        const SettingValue* value;
    };

    explicit SettingsDatabase(std::string path);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens and checks the file if it is not open yet, replacing an unsound one by a fresh store.
    Result Open();
    bool isOpen() const;
    // Reads every stored row; rows that cannot be read as their type are skipped with a warning.
    Result ReadAll(std::map<std::string, SettingValue, std::less<>>& out);
    // Writes the changes, after deleting every row when `clearAll`, as one transaction.
    Result Write(bool clearAll, std::span<const Change> changes);
    // Closes the file, moves it aside as unsound and opens a fresh one.
    Result StartFresh(std::string_view reason);
    // The last SQLite error message, for log lines.
    const std::string& lastError() const { return lastError_; }
    const std::string& path() const { return path_; }

private:
    struct Connection;
    Result OpenFile();
    Result Suspect(std::unique_ptr<Connection> c, Result result);
    bool MoveAside(std::string_view reason);
    void Close();

    std::string path_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Connection> suspect_;  // an unsound file's connection, closed once it is moved
    std::string lastError_;
    bool warnedStuck_ = false;  // an unsound file that cannot be moved is reported once
};

}  // namespace Platform
