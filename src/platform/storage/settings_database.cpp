#include "platform/storage/settings_database.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <iterator>
#include <string_view>
#include <utility>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/saturate.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 250;
enum TypeCode { kInt = 0, kFloat = 1, kString = 2 };
// Told of every committed write (see SetCommittedListener).
SettingsDatabase::CommittedListener committedListener = nullptr;

SettingsDatabase::Result Classify(int rc) {
    const int primary = rc & 0xff;
    // A constraint or type our rows break is a table that is not ours.
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CONSTRAINT ||
        primary == SQLITE_MISMATCH)
        return SettingsDatabase::Result::Corrupt;
    return SettingsDatabase::Result::Transient;
}

// A prepared statement, finalized with its owner.
class Statement {
public:
    Statement() = default;
    ~Statement() { Finalize(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql) {
        Finalize();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }
    // Runs a statement that returns no rows; SQLITE_OK on success.
    int Run() {
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Why the file's tables are not ours, or null when they are: none at all (a new store), or our
// one table with the columns key (the primary key), type and value.
const char* ForeignSchema(sqlite3* db) {
    Statement tables;
    if (tables.Prepare(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger') "
                           "AND name NOT LIKE 'sqlite_%'") != SQLITE_OK)
        return nullptr;  // reported by the statements that follow
    bool ours = false;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
        if (!name || std::string_view(name) != "settings") return "it holds tables of another program";
        ours = true;
    }
    if (rc != SQLITE_DONE || !ours) return nullptr;
    Statement columns;
    if (columns.Prepare(db, "PRAGMA table_info(settings)") != SQLITE_OK) return nullptr;
    const std::pair<std::string_view, bool> expected[] = {{"key", true}, {"type", false}, {"value", false}};
    std::size_t n = 0;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
        const bool primary = sqlite3_column_int(columns.get(), 5) != 0;
        if (n >= std::size(expected) || !name || expected[n].first != name || expected[n].second != primary)
            return "its settings table has another shape";
        ++n;
    }
    return n == std::size(expected) ? nullptr : "its settings table has another shape";
}

std::string CorruptSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, ".corrupt-%Y%m%d-%H%M%S", &utc);
    return text;
}

// The value of a row from its type and value columns; none when they do not make a value of ours.
std::optional<SettingValue> RowValue(sqlite3_stmt* s, int typeColumn, int valueColumn) {
    const int type = sqlite3_column_int(s, typeColumn);
    const int storage = sqlite3_column_type(s, valueColumn);
    if (type == kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, valueColumn);
        if (v >= INT_MIN && v <= INT_MAX) return int(v);
    } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return float(sqlite3_column_double(s, valueColumn));
    } else if (type == kString && storage == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, valueColumn));
        return std::string(text ? text : "", size_t(sqlite3_column_bytes(s, valueColumn)));
    }
    return std::nullopt;
}

void BindKey(sqlite3_stmt* s, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(s, 1, key.data() ? key.data() : "", int(key.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* s, const SettingValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, 2, kInt);
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(s, 2, kFloat);
        sqlite3_bind_double(s, 3, double(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(s, 2, kString);
        sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
}

// What a change leaves under its key, given what the file holds there now.
std::optional<SettingValue> Joined(const SettingsDatabase::Change& change, const std::optional<SettingValue>& stored) {
    using Merge = SettingsDatabase::Merge;
    std::optional<SettingValue> ours;
    if (change.value) ours = *change.value;
    const bool sameType = stored && ours && stored->index() == ours->index();
    switch (change.merge) {
        case Merge::Replace: break;
        case Merge::Add:
            if (const int* held = stored ? std::get_if<int>(&*stored) : nullptr)
                ours = SaturatingAdd(*held, SaturateToInt(double(change.delta)));
            break;
        case Merge::KeepLarger:
        case Merge::KeepSmaller:
            if (sameType && !SettingsDatabase::Improves(*ours, *stored, change.merge)) ours = stored;
            break;
        case Merge::Seed:
            if (stored) ours = stored;
            break;
    }
    return ours;
}

}  // namespace

struct SettingsDatabase::Connection {
    sqlite3* db = nullptr;
    Statement upsert, remove, clear, selectAll, selectOne, begin, commit, rollback;
    ~Connection() {
        // Statements must be finalized before the connection closes.
        for (Statement* s : {&upsert, &remove, &clear, &selectAll, &selectOne, &begin, &commit, &rollback})
            s->Finalize();
        // close_v2: a statement still open elsewhere (an open check that failed half way) keeps
        // the connection only until it is finalized, instead of leaking it for good.
        sqlite3_close_v2(db);
    }
};

bool SettingsDatabase::Improves(const SettingValue& offered, const SettingValue& held, Merge merge) {
    const auto notANumber = [](const SettingValue& v) {
        const float* f = std::get_if<float>(&v);
        return f && std::isnan(*f);
    };
    if (notANumber(offered)) return false;
    if (notANumber(held)) return true;
    return merge == Merge::KeepSmaller ? offered < held : held < offered;
}

SettingsDatabase::SettingsDatabase(std::string path) : path_(std::move(path)) {}

SettingsDatabase::~SettingsDatabase() = default;

bool SettingsDatabase::isOpen() const {
    return connection_ != nullptr;
}

void SettingsDatabase::Close() {
    connection_.reset();
    suspect_.reset();
}

// A connection to a file found unsound stays open until the file is moved aside (see StartFresh).
SettingsDatabase::Result SettingsDatabase::Suspect(std::unique_ptr<Connection> c, Result result) {
    if (result == Result::Corrupt && c) suspect_ = std::move(c);
    return result;
}

SettingsDatabase::Result SettingsDatabase::Open() {
    if (connection_) return Result::Ok;
    std::error_code ec;
    // Only a file (or a link to one) can be a store; anything else under the name is put aside.
    if (fs::exists(fs::symlink_status(path_, ec))) {
        const fs::file_status target = fs::status(path_, ec);
        if (!fs::exists(target)) return StartFresh("it is a link to nothing");
        if (fs::is_directory(target)) return StartFresh("it is a folder");
        if (!fs::is_regular_file(target)) return StartFresh("it is not a file");
    }
    if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec)
        return StartFresh("it is empty");
    const Result result = OpenFile();
    if (result != Result::Corrupt) return result;
    return StartFresh(lastError_);
}

SettingsDatabase::Result SettingsDatabase::StartFresh(std::string_view reason) {
    // Move first: closing the last connection deletes the -wal and -shm files by name.
    const bool moved = MoveAside(reason);
    Close();
    if (!moved) return Result::Transient;
    const Result result = OpenFile();
    // A fresh file that still fails is the disk's fault, not the file's: keep trying later.
    return result == Result::Corrupt ? Result::Transient : result;
}

SettingsDatabase::Result SettingsDatabase::OpenFile() {
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        lastError_ = "cannot create " + parent.string() + ": " + ec.message();
        return Result::Transient;
    }

    auto c = std::make_unique<Connection>();
    int rc =
        sqlite3_open_v2(path_.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        lastError_ = c->db ? sqlite3_errmsg(c->db) : sqlite3_errstr(code);
        return Suspect(std::move(c), Classify(code));
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(c->db, kBusyTimeoutMs);

    Statement check;
    if ((rc = check.Prepare(c->db, "PRAGMA quick_check")) != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        lastError_ = verdict ? verdict : "quick_check failed";
        check.Finalize();
        return Suspect(std::move(c), Result::Corrupt);
    }
    check.Finalize();
    if (const char* foreign = ForeignSchema(c->db)) {
        lastError_ = foreign;
        return Suspect(std::move(c), Result::Corrupt);
    }

    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, "
                            "type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID"}) {
        Statement s;
        if ((rc = s.Prepare(c->db, sql)) != SQLITE_OK || (rc = s.Run()) != SQLITE_OK)
            return fail(rc);
    }

    const std::pair<Statement*, const char*> statements[] = {
        {&c->upsert, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)"},
        {&c->remove, "DELETE FROM settings WHERE key = ?1"},
        {&c->clear, "DELETE FROM settings"},
        {&c->selectAll, "SELECT key, type, value FROM settings"},
        {&c->selectOne, "SELECT type, value FROM settings WHERE key = ?1"},
        {&c->begin, "BEGIN IMMEDIATE"},
        {&c->commit, "COMMIT"},
        {&c->rollback, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if ((rc = statement->Prepare(c->db, sql)) != SQLITE_OK) {
            // A plain SQL error here means a settings table of another shape: not our store.
            const Result r = fail(rc);
            return (rc & 0xff) == SQLITE_ERROR ? Suspect(std::move(c), Result::Corrupt) : r;
        }
    }
    connection_ = std::move(c);
    return Result::Ok;
}

bool SettingsDatabase::MoveAside(std::string_view reason) {
    const std::string suffix = CorruptSuffix();
    std::string chosen = suffix;
    std::error_code ec;
    // Two recoveries within a second must not overwrite the first one's evidence.
    for (int n = 2; fs::exists(fs::symlink_status(path_ + chosen, ec)); ++n) chosen = suffix + "-" + std::to_string(n);
    bool moved = true;
    for (const char* extra : {"", "-wal", "-shm"}) {
        const std::string from = path_ + extra;
        // The name itself, not what it links to: a dangling link is moved too.
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, from + chosen, ec);
        if (ec) moved = false;
    }
    if (!moved) {
        if (warnedStuck_) return false;
        warnedStuck_ = true;
        Log::Warning("Settings file " + path_ + " is not a sound store (" + std::string(reason) +
                     ") and cannot be moved aside; settings are kept in memory for now");
        return false;
    }
    Log::Warning("Settings file " + path_ + " is not a sound store (" + std::string(reason) +
                 "); moved aside as " + path_ + chosen + " and starting a fresh store");
    return true;
}

SettingsDatabase::Result SettingsDatabase::ReadAll(
    std::map<std::string, SettingValue, std::less<>>& out) {
    if (!connection_) return Result::Transient;
    sqlite3_stmt* s = connection_->selectAll.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* keyText = static_cast<const char*>(sqlite3_column_blob(s, 0));
        std::string key(keyText ? keyText : "", size_t(sqlite3_column_bytes(s, 0)));
        if (std::optional<SettingValue> value = RowValue(s, 1, 2))
            out[std::move(key)] = std::move(*value);
        else
            Log::Warning("Stored setting \"" + key + "\" has an unreadable value; ignored");
    }
    sqlite3_reset(s);
    if (rc == SQLITE_DONE) return Result::Ok;
    lastError_ = sqlite3_errmsg(connection_->db);
    return Classify(rc);
}

void SettingsDatabase::SetCommittedListener(CommittedListener listener) { committedListener = listener; }

SettingsDatabase::Result SettingsDatabase::ReadOne(std::string_view key, std::optional<SettingValue>& out) {
    if (!connection_) return Result::Transient;
    sqlite3_stmt* s = connection_->selectOne.get();
    BindKey(s, key);
    const int rc = sqlite3_step(s);
    out.reset();
    if (rc == SQLITE_ROW) out = RowValue(s, 0, 1);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return Result::Ok;
    lastError_ = sqlite3_errmsg(connection_->db);
    return Classify(rc);
}

SettingsDatabase::Result SettingsDatabase::Write(bool clearAll, std::span<Change> changes) {
    if (!connection_) return Result::Transient;
    Connection& c = *connection_;
    // A single replacement is atomic on its own; a merge reads the row it writes, so it needs the
    // write lock from before that read.
    const bool grouped = clearAll || changes.size() > 1 ||
                         (changes.size() == 1 && changes[0].merge != Merge::Replace);
    int rc = SQLITE_OK;
    if (grouped) rc = c.begin.Run();
    if (rc == SQLITE_OK && clearAll) rc = c.clear.Run();
    for (Change& change : changes) {
        if (rc != SQLITE_OK) break;
        rc = Merged(change);
    }
    if (rc == SQLITE_OK && grouped) rc = c.commit.Run();
    if (rc == SQLITE_OK) {
        if (committedListener) committedListener();
        return Result::Ok;
    }
    lastError_ = sqlite3_errmsg(c.db);
    if (grouped && !sqlite3_get_autocommit(c.db)) c.rollback.Run();
    return Classify(rc);
}

// Reads the change's row when its merge needs it, writes the joined value; SQLITE_OK on success.
int SettingsDatabase::Merged(Change& change) {
    Connection& c = *connection_;
    std::optional<SettingValue> stored;
    if (change.merge != Merge::Replace) {
        sqlite3_stmt* s = c.selectOne.get();
        BindKey(s, change.key);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) stored = RowValue(s, 0, 1);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    }
    change.result = Joined(change, stored);
    if (change.merge != Merge::Replace && change.result == stored) return SQLITE_OK;
    if (!change.result) {
        BindKey(c.remove.get(), change.key);
        return c.remove.Run();
    }
    BindKey(c.upsert.get(), change.key);
    BindValue(c.upsert.get(), *change.result);
    return c.upsert.Run();
}

}  // namespace Platform
