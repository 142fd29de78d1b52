#include "platform/storage/settings_store.h"

#include <algorithm>
#include <climits>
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
    if (delta != 0) Assign(key, value, Merge::Add, delta);
    return value;
}

bool SettingsStore::RaiseInt(std::string_view key, int value) {
    return Keep(key, value, Merge::KeepLarger);
}
bool SettingsStore::RaiseFloat(std::string_view key, float value) {
    return Keep(key, value, Merge::KeepLarger);
}
bool SettingsStore::KeepBetter(std::string_view key, SettingValue value, Better better) {
    return Keep(key, std::move(value), better == Better::Larger ? Merge::KeepLarger : Merge::KeepSmaller);
}
bool SettingsStore::SeedInt(std::string_view key, int value) {
    return Keep(key, value, Merge::Seed);
}
bool SettingsStore::SeedFloat(std::string_view key, float value) {
    return Keep(key, value, Merge::Seed);
}

bool SettingsStore::HasKey(std::string_view key) const {
    NoteRead(key, '?');
    return values_.find(key) != values_.end();
}

// A record or a seed: written only where it changes what this session holds, and then joined
// to the file the same way.
bool SettingsStore::Keep(std::string_view key, SettingValue value, Merge merge) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (merge == Merge::Seed) return true;
        if (it->second.index() == value.index() && !SettingsDatabase::Improves(value, it->second, merge))
            return true;
    }
    return Assign(key, std::move(value), merge);
}

bool SettingsStore::Assign(std::string_view key, SettingValue value, Merge merge, long long delta) {
    auto it = values_.find(key);
    // Rewriting the value the file already holds would only cost a sync.
    if (merge == Merge::Replace && it != values_.end() && it->second == value && !IsPending(key)) return true;
    if (transactionDepth_ > 0) RecordUndo(key, it);
    NotePending(key, merge, delta);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    return Save();
}

bool SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // An absent key may still be in a file not read yet; then the deletion must reach it.
    if (it == values_.end() && loaded_) return true;
    if (transactionDepth_ > 0) RecordUndo(key, it);
    NotePending(key, Merge::Replace, 0);
    if (it != values_.end()) values_.erase(it);
    return Save();
}

bool SettingsStore::DeleteAll() {
    if (transactionDepth_ > 0) {
        for (auto it = values_.begin(); it != values_.end(); ++it) RecordUndo(it->first, it);
        undo_.push_back({.key = {}, .previous = {}, .wasPending = {}, .clearAll = true});
        values_.clear();
        return true;
    }
    values_.clear();
    if (!database_) return true;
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

void SettingsStore::Reread(std::string_view key) {
    if (!database_ || !loaded_ || IsPending(key)) return;
    std::optional<SettingValue> now;
    if (database_->ReadOne(key, now) != SettingsDatabase::Result::Ok) return;
    const auto it = values_.find(key);
    if (now ? it != values_.end() && it->second == *now : it == values_.end()) return;
    ++revision_;
    if (!now) values_.erase(it);
    else if (it == values_.end()) values_.emplace(std::string(key), std::move(*now));
    else it->second = std::move(*now);
}

void SettingsStore::RetryPendingWrites() {
    if (hasPendingWrites() || !loaded_) Flush(false);
}

// Successive writes of one key before it reaches the file: additions add up, a record or seed
// repeated stays one (the map holds the latest), a seed gives way to the addition or record
// that follows it (it only stood in for the stored value), and any other mix is written as the
// value this session holds.
void SettingsStore::NotePending(std::string_view key, Merge merge, long long delta) {
    if (!database_) return;
    auto [it, added] = pending_.try_emplace(std::string(key), PendingWrite{merge, delta});
    if (added) return;
    PendingWrite& w = it->second;
    if (w.merge == merge)
        w.delta = std::clamp(w.delta + delta, (long long)INT_MIN * 2, (long long)INT_MAX * 2);
    else if (w.merge == Merge::Seed)
        w = {merge, delta};
    else
        w = {Merge::Replace, 0};
}

bool SettingsStore::IsPending(std::string_view key) const {
    // A queued clear makes every key pending, since the file's rows no longer count as saved.
    return pendingClearAll_ || pending_.find(key) != pending_.end();
}

// Every value this session holds is written again (to a fresh file); pending keys keep their way,
// which in an empty file gives the value held.
void SettingsStore::MarkAllPending() {
    for (const auto& [key, value] : values_) pending_.try_emplace(key, PendingWrite{Merge::Replace, 0});
}

void SettingsStore::RecordUndo(std::string_view key, Map::iterator current) {
    std::optional<SettingValue> previous;
    if (current != values_.end()) previous = current->second;
    std::optional<PendingWrite> wasPending;
    if (const auto p = pending_.find(key); p != pending_.end()) wasPending = p->second;
    undo_.push_back({std::string(key), std::move(previous), wasPending, false});
}

// Writes what is pending, unless a transaction is open (its Commit writes it).
bool SettingsStore::Save() {
    if (!database_ || transactionDepth_ > 0) return true;
    return Flush(false);
}

// Writes every pending change in one transaction, each joined to the file's row, and takes the
// rows the file then holds into the map. Unless `force`, waits out the retry interval after a
// refusal.
bool SettingsStore::Flush(bool force) {
    if (!database_) return true;
    if (transactionDepth_ > 0) return false;
    if (!force && Clock::now() < nextAttempt_) return false;
    if (!EnsureLoaded()) return false;
    if (!hasPendingWrites()) return true;
    const auto gather = [this] {
        batch_.clear();
        for (const auto& [key, w] : pending_) {
            const auto it = values_.find(key);
            batch_.push_back({key, it == values_.end() ? nullptr : &it->second, w.merge, w.delta});
        }
    };
    gather();
    SettingsDatabase::Result result = database_->Write(pendingClearAll_, batch_);
    if (result == SettingsDatabase::Result::Corrupt && Replace()) {
        gather();
        result = database_->Write(false, batch_);
    }
    if (result != SettingsDatabase::Result::Ok) {
        Failed();
        return false;
    }
    for (SettingsDatabase::Change& change : batch_) {
        const auto it = values_.find(change.key);
        const bool same = change.result ? it != values_.end() && it->second == *change.result : it == values_.end();
        if (same) continue;
        ++revision_;
        if (!change.result)
            values_.erase(it);
        else if (it == values_.end())
            values_.emplace(std::string(change.key), std::move(*change.result));
        else
            it->second = std::move(*change.result);
    }
    batch_.clear();
    pending_.clear();
    pendingClearAll_ = false;
    Succeeded();
    return true;
}

// Opens the file and reads it into the map; keys this session wrote meanwhile stay pending and
// are joined to the file's rows when they are written.
bool SettingsStore::EnsureLoaded() {
    if (loaded_ && database_->isOpen()) return true;
    const bool reopening = loaded_;
    SettingsDatabase::Result result = database_->Open();
    Map stored;
    if (result == SettingsDatabase::Result::Ok && !loaded_) result = database_->ReadAll(stored);
    if (result == SettingsDatabase::Result::Corrupt) {
        stored.clear();
        result = database_->StartFresh(database_->lastError());
    }
    if (result != SettingsDatabase::Result::Ok) {
        if (!loaded_ && !warnedUnread_) {
            warnedUnread_ = true;
            failing_ = true;
            Log::Warning("Settings in " + path_ + " cannot be read (" + database_->lastError() +
                         "); this session keeps its changes in memory and adds them to the stored "
                         "settings once the file can be read");
        }
        Failed();
        return false;
    }
    // A file closed after a failure may come back as a fresh one: write it all again.
    if (reopening) MarkAllPending();
    if (!loaded_ && !pendingClearAll_) {
        for (auto& [key, value] : stored)
            if (!IsPending(key)) values_.try_emplace(key, std::move(value));
        if (!stored.empty()) ++revision_;
    }
    loaded_ = true;
    return true;
}

// The file went bad under us. The map holds every value, so a fresh file loses nothing once
// they are all written again.
bool SettingsStore::Replace() {
    if (database_->StartFresh(database_->lastError()) != SettingsDatabase::Result::Ok) return false;
    MarkAllPending();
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
    if (--transactionDepth_ > 0) return true;
    for (const Undo& u : undo_)
        if (u.clearAll) {
            pending_.clear();
            pendingClearAll_ = true;
        }
    undo_.clear();
    // A DeleteAll inside the scope dropped keys from pending_; the keys written after it are
    // still in the map and must be rewritten after the clear.
    if (pendingClearAll_) MarkAllPending();
    return Flush(false);
}

void SettingsStore::RollbackTransaction(std::size_t undoStart) {
    while (undo_.size() > undoStart) {
        Undo& u = undo_.back();
        if (!u.clearAll) {
            if (u.previous)
                values_.insert_or_assign(u.key, std::move(*u.previous));
            else
                values_.erase(u.key);
            if (u.wasPending)
                pending_.insert_or_assign(u.key, *u.wasPending);
            else
                pending_.erase(u.key);
        }
        undo_.pop_back();
    }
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
