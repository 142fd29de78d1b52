/*
 * Answers reads from a map in memory and treats the database file as a copy to bring up to date. A
 * write changes the map first, then either goes straight to the file or queues its key; the queue
 * holds keys alone, so a flush writes whatever the map holds by then. While the file has not been
 * read, each write also notes how it should join the stored value, and the first successful load
 * merges the two. An open transaction holds back all flushing and logs the earlier values for a
 * rollback.
 */
#include "platform/storage/settings_store.h"

#include <algorithm>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/saturate.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;
// Pending writes are retried every frame, and an attempt on a busy file can block; this spacing
// keeps a stuck file from slowing each frame.
constexpr auto kRetryInterval = std::chrono::seconds(1);

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    // Without a path there is no database, and the store counts as loaded so that no notes for a
    // later merge are kept.
    if (path_.empty()) {
        loaded_ = true;
        return;
    }
    database_ = std::make_unique<SettingsDatabase>(path_);
    EnsureLoaded();
}

SettingsStore::~SettingsStore() {
    if (!database_ || !hasPendingWrites()) return;
    // Forced, since the retry interval must not hold back the last attempt.
    if (!Flush(true))
        Log::Warning("Settings could not be saved to " + path_ + " (" + database_->lastError() +
                     "); the last changes are lost");
}

// Logs the type each key is first read as. A '?' from HasKey gives way to the first typed read; a
// known type stays.
void SettingsStore::NoteRead(std::string_view key, char type) const {
    if (!readLog_) return;
    auto it = readLog_->find(key);
    if (it == readLog_->end()) readLog_->emplace(std::string(key), type);
    else if (it->second == '?') it->second = type;
}

template <class T>
T SettingsStore::Get(std::string_view key, T defaultValue) const {
    NoteRead(key, std::is_same_v<T, int> ? 'i' : 'f');
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for another type, so a float stored under the key reads as the default
    // here.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    NoteRead(key, 's');
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return Assign(key, value);
}
bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Assign(key, value);
}
bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Assign(key, std::string(value));
}

int SettingsStore::AddInt(std::string_view key, int delta, int defaultValue) {
    const int value = SaturatingAdd(GetInt(key, defaultValue), delta);
    // The delta travels along with the sum because the sum may rest on the default. With 10 in an
    // unread file, adding 5 to a default of 0 holds 5 for now and becomes 15 at the merge.
    Assign(key, value, Merge::Add, double(delta));
    return value;
}

// A held int that is equal or higher ends the call without a write. An absent key or a value of
// another type is simply set.
bool SettingsStore::RaiseInt(std::string_view key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const int* held = std::get_if<int>(&it->second); held && *held >= value) return true;
    return Assign(key, value, Merge::Raise);
}

bool SettingsStore::RaiseFloat(std::string_view key, float value) {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const float* held = std::get_if<float>(&it->second); held && *held >= value) return true;
    return Assign(key, value, Merge::Raise);
}

bool SettingsStore::SeedInt(std::string_view key, int value) {
    // A key present with any type blocks the seed, not just one holding an int.
    return values_.find(key) != values_.end() || Assign(key, value, Merge::Keep);
}

bool SettingsStore::SeedFloat(std::string_view key, float value) {
    return values_.find(key) != values_.end() || Assign(key, value, Merge::Keep);
}

bool SettingsStore::HasKey(std::string_view key) const {
    NoteRead(key, '?');
    return values_.find(key) != values_.end();
}

bool SettingsStore::Assign(std::string_view key, SettingValue value, Merge merge, double delta) {
    auto it = values_.find(key);
    // Rewriting the value the file already holds would only cost a sync.
    if (it != values_.end() && it->second == value && !IsPending(key)) return true;
    // Undo and merge notes come before the map changes: RecordUndo copies the old value through
    // the iterator.
    if (transactionDepth_ > 0) RecordUndo(key, it);
    if (!loaded_) NoteUnreadWrite(key, merge, delta);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return Save(key);
}

bool SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key may still be in a file not read yet; then the deletion must reach it.
    if (it == values_.end() && loaded_) return true;
    if (transactionDepth_ > 0) RecordUndo(key, it);
    if (!loaded_) NoteUnreadWrite(key, Merge::Replace, 0);
    if (it != values_.end()) values_.erase(it);
    return Save(key);
}

bool SettingsStore::DeleteAll() {
    if (transactionDepth_ > 0) {
        for (auto it = values_.begin(); it != values_.end(); ++it) RecordUndo(it->first, it);
        // The marker follows the per-key records and tells the commit to clear the file. The file
        // itself stays untouched until then.
        undo_.push_back({.key = {}, .previous = {}, .wasPending = false, .clearAll = true});
        values_.clear();
        return true;
    }
    values_.clear();
    if (!database_) return true;
    // The clear covers every key queued so far. The flag stays set until a flush succeeds, so a
    // refused clear is repeated and keeps unread rows from being merged back in.
    pending_.clear();
    pendingClearAll_ = true;
    return Flush(false);
}

std::vector<SettingEntry> SettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, SettingTypeName(value), SettingValueText(value)});
    return entries;
}

void SettingsStore::RetryPendingWrites() {
    if (hasPendingWrites() || !loaded_) Flush(false);
}

// Successive writes of one key before the file is read: a replacement wins over everything, and
// additions after a seed still add (the seed only stood in for the stored value).
void SettingsStore::NoteUnreadWrite(std::string_view key, Merge merge, double delta) {
    auto [it, added] = unread_.try_emplace(std::string(key), UnreadWrite{merge, delta});
    if (added) return;
    UnreadWrite& w = it->second;
    // Equal kinds sum their deltas: +5 then +3 is noted as +8. Mixed kinds such as an addition
    // followed by a raise have no joint rule, so the held value replaces the stored one.
    if (w.merge == merge) {
        w.delta += delta;
    } else if (w.merge == Merge::Keep && merge != Merge::Replace) {
        w = {merge, delta};
    } else {
        w = {Merge::Replace, 0};
    }
}

// Joins the rows of a file read for the first time with what this session wrote before.
void SettingsStore::MergeStored(Map& stored) {
    for (auto& [key, value] : stored) {
        // No write is queued for this key, so the stored row is taken as it is.
        if (!IsPending(key)) {
            values_.try_emplace(key, std::move(value));
            continue;
        }
        const auto w = unread_.find(key);
        const auto held = values_.find(key);
        // Queued but absent from the map means deleted in this session; the stored row must not
        // bring it back.
        if (w == unread_.end() || held == values_.end()) continue;
        const int* storedInt = std::get_if<int>(&value);
        const float* storedFloat = std::get_if<float>(&value);
        int* heldInt = std::get_if<int>(&held->second);
        float* heldFloat = std::get_if<float>(&held->second);
        switch (w->second.merge) {
            case Merge::Replace: break;
            case Merge::Keep: held->second = std::move(value); break;
            case Merge::Add:
                // Starts from the stored value and drops the held sum: 10 stored and +8 noted give
                // 18. If either side is not an int, the held value stays.
                if (storedInt && heldInt) *heldInt = SaturatingAdd(*storedInt, SaturateToInt(w->second.delta));
                break;
            case Merge::Raise:
                // The higher record wins: 40 stored against 25 held gives 40, which the next flush
                // writes back.
                if (storedInt && heldInt) *heldInt = std::max(*heldInt, *storedInt);
                if (storedFloat && heldFloat) *heldFloat = std::max(*heldFloat, *storedFloat);
                break;
        }
    }
    unread_.clear();
}

bool SettingsStore::IsPending(std::string_view key) const {
    // A queued clear makes every key pending, since the file's rows no longer count as saved.
    return pendingClearAll_ || pending_.find(key) != pending_.end();
}

void SettingsStore::MarkPending(std::string_view key) {
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

void SettingsStore::RecordUndo(std::string_view key, Map::iterator current) {
    std::optional<SettingValue> previous;
    if (current != values_.end()) previous = current->second;
    // An empty previous value means the key was absent. Whether it was pending is read here,
    // before Save queues it, so a rollback drops only what the scope queued.
    undo_.push_back(
        {std::string(key), std::move(previous), pending_.find(key) != pending_.end(), false});
}

// Writes the key's current state (its value, or its absence) to the file.
bool SettingsStore::Save(std::string_view key) {
    if (!database_) return true;
    if (transactionDepth_ > 0) {
        MarkPending(key);
        return true;
    }
    // Older refused writes go out together with this one in a single batch, instead of being
    // overtaken by it.
    if (hasPendingWrites() || !loaded_) {
        MarkPending(key);
        return Flush(false);
    }
    const auto it = values_.find(key);
    const SettingsDatabase::Change change{key, it == values_.end() ? nullptr : &it->second};
    const SettingsDatabase::Result result = database_->Write(false, {&change, 1});
    if (result == SettingsDatabase::Result::Ok) return true;
    MarkPending(key);
    // Replace has queued the whole map for the fresh file, so one row is no longer enough. Forcing
    // skips any wait left from an earlier refusal.
    if (result == SettingsDatabase::Result::Corrupt && Replace()) return Flush(true);
    Failed();
    return false;
}

// Writes every pending change in one transaction. Unless `force`, waits out the retry interval
// after a refusal.
bool SettingsStore::Flush(bool force) {
    if (!database_) return true;
    // Keeps the retry at the start of a frame from saving half of an open scope.
    if (transactionDepth_ > 0) return false;
    if (!force && Clock::now() < nextAttempt_) return false;
    // Must come before the batch is built: loading can change held values and queue more keys.
    if (!EnsureLoaded()) return false;
    if (!hasPendingWrites()) return true;
    batch_.clear();
    for (const std::string& key : pending_) {
        const auto it = values_.find(key);
        // The batch holds views of the queued keys and pointers into the map, so neither may
        // change before Write returns. A null pointer deletes the row.
        batch_.push_back({key, it == values_.end() ? nullptr : &it->second});
    }
    SettingsDatabase::Result result = database_->Write(pendingClearAll_, batch_);
    if (result == SettingsDatabase::Result::Corrupt && Replace()) {
        batch_.clear();
        // The fresh file has no rows to clear or delete, so the full map is the whole batch.
        for (const auto& [key, value] : values_) batch_.push_back({key, &value});
        result = database_->Write(false, batch_);
    }
    if (result != SettingsDatabase::Result::Ok) {
        Failed();
        return false;
    }
    // The queue is emptied only after success. A refused batch is sent again in full, which is
    // harmless because rows are replaced by key.
    pending_.clear();
    pendingClearAll_ = false;
    Succeeded();
    return true;
}

// Opens the file and reads it into the map, under any writes made while it could not be reached.
bool SettingsStore::EnsureLoaded() {
    if (loaded_ && database_->isOpen()) return true;
    const bool reopening = loaded_;
    SettingsDatabase::Result result = database_->Open();
    Map stored;
    // Rows are read only the first time; on a reopen the map is newer than the file.
    if (result == SettingsDatabase::Result::Ok && !loaded_) result = database_->ReadAll(stored);
    if (result == SettingsDatabase::Result::Corrupt) {
        // Reading may have failed half way, so the rows gathered so far are dropped before
        // starting fresh.
        stored.clear();
        result = database_->StartFresh(database_->lastError());
    }
    if (result != SettingsDatabase::Result::Ok) {
        if (!loaded_ && !warnedUnread_) {
            warnedUnread_ = true;
            // Set before Failed() runs, so that call only schedules the next attempt and does not
            // log a second warning.
            failing_ = true;
            Log::Warning("Settings in " + path_ + " cannot be read (" + database_->lastError() +
                         "); this session keeps its changes in memory and adds them to the stored "
                         "settings once the file can be read");
        }
        Failed();
        return false;
    }
    // A file closed after a failure may come back as a fresh one: write it all again.
    if (reopening)
        for (const auto& [key, value] : values_) MarkPending(key);
    // With a clear queued the stored rows are about to go, so merging them would revive deleted
    // settings.
    if (!loaded_ && !pendingClearAll_) MergeStored(stored);
    unread_.clear();
    loaded_ = true;
    return true;
}

// The file went bad under us. The map holds every value, so a fresh file loses nothing once
// they are all written again.
bool SettingsStore::Replace() {
    if (database_->StartFresh(database_->lastError()) != SettingsDatabase::Result::Ok) return false;
    for (const auto& [key, value] : values_) MarkPending(key);
    return true;
}

void SettingsStore::Failed() {
    nextAttempt_ = Clock::now() + kRetryInterval;
    // One warning per outage; the flag is lowered again by the next successful flush.
    if (failing_) return;
    failing_ = true;
    Log::Warning("Settings cannot be saved to " + path_ + " (" + database_->lastError() +
                 "); keeping them in memory and retrying");
}

void SettingsStore::Succeeded() {
    nextAttempt_ = {};
    if (!failing_) return;
    failing_ = false;
    Log::Info("Settings are saved to " + path_ + " again");
}

// Returns the undo log's length as the scope's starting point. Nested scopes share the log: if the
// outer one has logged 3 entries, the inner one starts at 3 and its rollback stops there.
std::size_t SettingsStore::BeginTransaction() {
    ++transactionDepth_;
    return undo_.size();
}

bool SettingsStore::CommitTransaction() {
    // An inner commit writes nothing and keeps its undo entries, so the outer scope can still take
    // its changes back.
    if (--transactionDepth_ > 0) return true;
    for (const Undo& u : undo_)
        if (u.clearAll) {
            pending_.clear();
            pendingClearAll_ = true;
        }
    undo_.clear();
    // A DeleteAll inside the scope dropped keys from pending_; the keys written after it are
    // still in the map and must be rewritten after the clear.
    if (pendingClearAll_)
        for (const auto& [key, value] : values_) MarkPending(key);
    // False here means not saved yet: the values stay in the map and the queue, and are retried.
    return Flush(false);
}

void SettingsStore::RollbackTransaction(std::size_t undoStart) {
    // Newest first, so the oldest value is restored last: a key set from 1 to 2 to 3 goes back to
    // 2, then to 1.
    while (undo_.size() > undoStart) {
        Undo& u = undo_.back();
        if (!u.clearAll) {
            if (u.previous)
                values_.insert_or_assign(u.key, std::move(*u.previous));
            else
                values_.erase(u.key);
            if (!u.wasPending) pending_.erase(u.key);
        }
        undo_.pop_back();
    }
    // Nothing is flushed here; keys that were pending before the scope wait for the next retry or
    // write.
    --transactionDepth_;
}

SettingsTransaction::SettingsTransaction(SettingsStore& store)
    : store_(&store), undoStart_(store.BeginTransaction()) {}

SettingsTransaction::~SettingsTransaction() {
    Rollback();
}

bool SettingsTransaction::Commit() {
    if (!open_) return false;
    // Closed before the write, so the destructor does not roll back a commit the file refused.
    open_ = false;
    return store_->CommitTransaction();
}

void SettingsTransaction::Rollback() {
    if (!open_) return;
    open_ = false;
    // Cuts the shared log back to this scope's start, so nested scopes must end in reverse order
    // of their beginning.
    store_->RollbackTransaction(undoStart_);
}

}  // namespace Platform
