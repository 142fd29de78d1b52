/*
 * Exercises the settings store mainly by writing through one instance, letting it go out of scope
 * and reading the same path through another, so that a value read back has to come from the file.
 * Raw SQLite handles and plain file operations play the outside world: damaged files, another
 * program's tables, a competing writer, a folder that cannot be made. The log is part of the
 * result, because the number and text of the warnings tell a normal open from a recovery. The
 * inner braces matter, since they decide when a store closes and when a transaction without a
 * commit is undone.
 */
#include "platform/storage/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "helpers/temp_folder.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() {
        // The log is reached through static calls and outlives a test, so it is emptied here;
        // otherwise the exact warning counts below would include messages of earlier tests.
        Log::SetEcho(false);
        Log::Clear();
    }
    // Restoring the echo in the destructor also covers a test that a failed ASSERT leaves early.
    ~SettingsStoreTest() override { Log::SetEcho(true); }

    // Files in the folder whose names contain `fragment`.
    std::vector<std::string> FilesWith(std::string_view fragment) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(fragment) != std::string::npos) names.push_back(name);
        }
        // A directory iterator gives no fixed order, so the names are sorted to make the result
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before `path`: members are initialised in declaration order, and the
    // initialiser of `path` calls `folder`.
    TestSupport::TempFolder folder;
    const std::string path = folder.File("settings.db");
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeAndAnyKeyTextSurviveReopening) {
    // The explicit length keeps the zero byte and the "b" after it; built from the literal alone,
    // the string would end after "a".
    const std::string nulKey("a\0b", 3);
    {
        SettingsStore store(path);
        EXPECT_TRUE(store.SetInt("Money", 1200));
        store.SetInt("Lowest", INT_MIN);
        store.SetInt("Highest", INT_MAX);
        store.SetFloat("Level1HighScore", 0.1f);
        store.SetString("pov_trigger", "Revive");
        store.SetString("Empty", "");
        store.SetInt("", 7);
        store.SetInt("it's \"quoted\"", 8);
        store.SetInt("'); DROP TABLE settings; --", 9);
        store.SetString("语言", "中文");
        store.SetInt(nulKey, 10);
        store.SetString("Text", std::string("x\0y", 3));
    }
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("Money"), 1200);
    EXPECT_EQ(store.GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(store.GetInt("Highest"), INT_MAX);
    // Compared exactly, not within a tolerance: 0.1f has to come back as the same float.
    EXPECT_EQ(store.GetFloat("Level1HighScore"), 0.1f);
    EXPECT_EQ(store.GetString("pov_trigger"), "Revive");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetInt(""), 7);
    EXPECT_EQ(store.GetInt("it's \"quoted\""), 8);
    EXPECT_EQ(store.GetInt("'); DROP TABLE settings; --"), 9);
    EXPECT_EQ(store.GetString("语言"), "中文");
    EXPECT_EQ(store.GetInt(nulKey), 10);
    // Had the key been cut at its zero byte, the value would have been stored under "a".
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("Text"), std::string("x\0y", 3));
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(SettingsStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    SettingsStore store(path);
    store.SetInt("Money", 5);
    // Nothing is converted between types: the stored int 5 is not read as 5.0f or "5", so the
    // caller's default comes back as it does for an absent key.
    EXPECT_EQ(store.GetFloat("Money", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("Money", "none"), "none");
    EXPECT_EQ(store.GetInt("Absent", 3), 3);

    store.SetString("Money", "five");  // a write of another type replaces the value
    EXPECT_EQ(store.GetInt("Money", -1), -1);
    EXPECT_EQ(store.GetString("Money"), "five");
}

TEST_F(SettingsStoreTest, DeletionsAreStoredToo) {
    {
        SettingsStore store(path);
        store.SetInt("Keep", 1);
        store.SetInt("Drop", 2);
        EXPECT_TRUE(store.DeleteKey("Drop"));
        EXPECT_FALSE(store.HasKey("Drop"));
    }
    {
        SettingsStore store(path);
        EXPECT_FALSE(store.HasKey("Drop"));
        EXPECT_EQ(store.GetInt("Keep"), 1);
        // The write after the clearing checks that the order is kept in the file: "Keep" must be
        // gone on reopening, while "After" must not be swept away with it.
        EXPECT_TRUE(store.DeleteAll());
        store.SetInt("After", 3);
    }
    SettingsStore store(path);
    EXPECT_FALSE(store.HasKey("Keep"));
    EXPECT_EQ(store.GetInt("After"), 3);
}

TEST_F(SettingsStoreTest, EntriesAreSortedByKeyWithTypeAndText) {
    SettingsStore store;  // kept in memory
    store.SetString("b", "text with\ttab");
    store.SetFloat("a", 2.5f);
    store.SetInt("Z", -3);
    store.SetFloat("c", 0.1f);
    const std::vector<SettingEntry> entries = store.Entries();
    // An ASSERT, because the loop below indexes `expected` by the size of `entries` and would run
    // past its four elements if there were more.
    ASSERT_EQ(entries.size(), 4u);
    // The order is by character code, not alphabetical without regard to case: "Z" (0x5A) comes
    // before "a" (0x61). Floats appear in short form, so 0.1f reads "0.1" and not the longer
    // decimal expansion of the nearest float.
    const SettingEntry expected[] = {{"Z", "int", "-3"},
                                     {"a", "float", "2.5"},
                                     {"b", "string", "text with\ttab"},
                                     {"c", "float", "0.1"}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key);
        EXPECT_EQ(entries[i].type, expected[i].type);
        EXPECT_EQ(entries[i].value, expected[i].value);
    }
}

TEST_F(SettingsStoreTest, TransactionCommitsAllWritesTogetherOrNone) {
    {
        SettingsStore store(path);
        store.SetInt("Money", 1000);
        {
            SettingsTransaction buy(store);
            store.SetInt("Money", 200);
            store.SetInt("UnitUnlocked", 1);
            EXPECT_TRUE(buy.Commit());
        }
        {
            // Ends without Commit, so its destructor has to undo three kinds of change: Money goes
            // back from 0 to 200, the new OtherUnit disappears and the deleted UnitUnlocked
            // returns.
            SettingsTransaction abandoned(store);
            store.SetInt("Money", 0);
            store.SetInt("OtherUnit", 1);
            store.DeleteKey("UnitUnlocked");
        }
        EXPECT_EQ(store.GetInt("Money"), 200);
        EXPECT_FALSE(store.HasKey("OtherUnit"));
        EXPECT_EQ(store.GetInt("UnitUnlocked"), 1);
        {
            SettingsTransaction outer(store);
            store.SetInt("Outer", 1);
            {
                // Left uncommitted inside an open outer scope. Undoing it must bring back what
                // DeleteAll removed, including "Outer", which was written before this scope began
                // and is stored by the outer commit.
                SettingsTransaction inner(store);
                store.SetInt("Inner", 1);
                store.DeleteAll();
            }  // the inner scope alone is undone
            EXPECT_EQ(store.GetInt("Money"), 200);
            EXPECT_FALSE(store.HasKey("Inner"));
            outer.Commit();
        }
    }
    // The checks above read the live store; these repeat them on the file, which must agree.
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("Money"), 200);
    EXPECT_EQ(store.GetInt("UnitUnlocked"), 1);
    EXPECT_EQ(store.GetInt("Outer"), 1);
    EXPECT_FALSE(store.HasKey("OtherUnit"));
    EXPECT_FALSE(store.HasKey("Inner"));
}

TEST_F(SettingsStoreTest, DeleteAllInsideACommittedTransactionKeepsOnlyLaterWrites) {
    {
        SettingsStore store(path);
        store.SetInt("Old", 1);
        // Opened after "Old" is stored, so DeleteAll has to remove both a value saved earlier and
        // one written in this same transaction. Being declared after `store`, the transaction is
        // also destroyed before it.
        SettingsTransaction reset(store);
        store.SetInt("Before", 2);
        store.DeleteAll();
        store.SetInt("After", 3);
        reset.Commit();
    }
    SettingsStore store(path);
    EXPECT_FALSE(store.HasKey("Old"));
    EXPECT_FALSE(store.HasKey("Before"));
    EXPECT_EQ(store.GetInt("After"), 3);
}

// Writes a file that is not a sound store in place of the settings file.
void Spoil(const std::string& path, std::string_view how) {
    if (how == "garbage") {
        std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a');
        // A side file next to the main one, so that the test can check that both are moved aside.
        std::ofstream(path + "-wal", std::ios::binary) << "not a log";
    } else if (how == "truncated") {
        {
            // 500 values of 100 characters make at least 50,000 bytes, so cutting the file in half
            // loses real content. The block closes the store first, so that the size is taken from
            // a file no longer being written.
            SettingsStore store(path);
            SettingsTransaction many(store);
            for (int i = 0; i < 500; ++i)
                store.SetString("Key" + std::to_string(i), std::string(100, 'v'));
            many.Commit();
        }
        fs::resize_file(path, fs::file_size(path) / 2);
    } else if (how == "zero length") {
        // Opening the stream is enough to create an empty file.
        std::ofstream(path, std::ios::binary);
    } else if (how == "folder") {
        fs::create_directories(path + "/inside");
    } else if (how == "dangling link") {
        // The link's target is not created, so the name is taken although nothing can be read
        // through it.
        fs::create_symlink(path + "-gone", path);
    } else {
        // A name not listed here falls through to the last statement; "foreign constraint" relies
        // on that. Its columns have the expected names, but the CHECK turns away rows with a type
        // of 5 or less, which shows only when a row is written.
        const char* sql = how == "foreign table"           ? "CREATE TABLE settings (something_else)"
                          : how == "another program's tables" ? "CREATE TABLE scores (name TEXT, points INTEGER)"
                          : how == "unkeyed table" ? "CREATE TABLE settings (key TEXT, type INTEGER, value)"
                                                   : "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
                                                     "NOT NULL CHECK (type > 5), value NOT NULL)";
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

// The tables a file holds, for telling that a file moved aside was left as it was.
std::string TablesIn(const std::string& file) {
    sqlite3* db = nullptr;
    std::string names;
    // Opened read-only so that looking at the file neither creates nor changes it. Each name is
    // followed by a semicolon, so a single table "scores" gives "scores;". The close below also
    // runs after a failed open, as SQLite usually hands out a handle even then.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "") + ";";
                // Zero tells sqlite3_exec to go on to the next row; another value would stop the
                // query.
                return 0;
            },
            &names, nullptr);
    sqlite3_close(db);
    return names;
}

// Two sessions open on one file, each writing in turn: every write is joined to what the file
// holds when it reaches it, never to what the session read at its start.
TEST_F(SettingsStoreTest, TwoSessionsOnOneFileKeepEachOthersChanges) {
    {
        SettingsStore saved(path);
        saved.SetInt("Money", 5000);
        saved.SetFloat("Best", 900);
        saved.SetFloat("Fastest", 30);
        saved.SetInt("Stage", 1);
    }
    // Both sessions open before either writes, so both start from Money 5000, Best 900 and Fastest
    // 30.
    SettingsStore first(path), second(path);
    first.AddInt("Money", 700);
    second.AddInt("Money", 2005);
    second.AddInt("Money", -1000);
    first.RaiseFloat("Best", 1200);
    second.RaiseFloat("Best", 1000);  // below the first session's record, above its own start
    first.KeepBetter("Fastest", 25.0f, Better::Smaller);
    // 28 beats the 30 this session read at its start but not the 25 now in the file, so 25 must
    // stay.
    second.KeepBetter("Fastest", 28.0f, Better::Smaller);
    first.SeedInt("Seeded", 3);
    // A seed only fills a missing key, and the file already holds 3 although this session has not
    // seen it.
    second.SeedInt("Seeded", 4);
    first.SetInt("Stage", 2);
    second.SetInt("Stage", 3);  // a choice: the last one made stands
    {
        SettingsTransaction buy(first);
        first.AddInt("Money", -500);
        first.RaiseInt("Unlocked", 1);
        buy.Commit();
    }
    // Step by step the file holds 5700, 7705, 6705 and then 6205; the last write is this session's
    // own, so its copy is up to date.
    EXPECT_EQ(first.GetInt("Money"), 5000 + 700 + 2005 - 1000 - 500);  // each write reads back the file
    EXPECT_FLOAT_EQ(second.GetFloat("Best"), 1200);
    EXPECT_EQ(second.GetInt("Seeded"), 3);

    // A wallet read again before a purchase sees what the other session spent.
    first.SetInt("Coins", 300);
    // A plain read answers from the session's own copy and gives the default until the key is read
    // again.
    EXPECT_EQ(second.GetInt("Coins"), 0);
    second.Reread("Coins");
    EXPECT_EQ(second.GetInt("Coins"), 300);

    SettingsStore file(path);
    EXPECT_EQ(file.GetInt("Money"), 6205);
    EXPECT_FLOAT_EQ(file.GetFloat("Best"), 1200);
    EXPECT_FLOAT_EQ(file.GetFloat("Fastest"), 25);
    EXPECT_EQ(file.GetInt("Seeded"), 3);
    EXPECT_EQ(file.GetInt("Stage"), 3);
    EXPECT_EQ(file.GetInt("Unlocked"), 1);
}

TEST_F(SettingsStoreTest, AnUnsoundFileIsMovedAsideWithAWarningAndAFreshStoreStarts) {
    for (const char* how : {"garbage", "truncated", "zero length", "foreign table", "another program's tables",
                            "unkeyed table", "foreign constraint", "folder", "dangling link"}) {
        SCOPED_TRACE(how);
        // Starts each case from an empty folder, since the checks below expect exactly one file
        // moved aside.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        Spoil(path, how);
        // Cleared after spoiling, because some cases open a store of their own while preparing the
        // file.
        Log::Clear();
        {
            SettingsStore store(path);
            // "Key1" was among the values of the truncated store; the fresh store must not carry
            // it over.
            EXPECT_FALSE(store.HasKey("Key1"));
            EXPECT_TRUE(store.SetInt("Fresh", 1));  // another program's constraint shows at the first write
            EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not a sound store"));
        }
        ASSERT_EQ(FilesWith("settings.db.corrupt-").size(), 1u);
        if (std::string_view(how) == "garbage") {
            EXPECT_EQ(FilesWith("-wal.corrupt-").size(), 1u);
        }
        if (std::string_view(how) == "another program's tables") {  // kept as it was, no table added
            EXPECT_EQ(TablesIn(folder.File(FilesWith("settings.db.corrupt-")[0])), "scores;");
        }
        // The replacement must itself be sound: opening it again may not log a warning.
        Log::Clear();
        SettingsStore reopened(path);
        EXPECT_EQ(reopened.GetInt("Fresh"), 1);
        EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    }
}

TEST_F(SettingsStoreTest, ABusyFileKeepsWritesInMemoryAndSavesThemLater) {
    // Held in an optional so that reset() can close it at a chosen moment, before the file is
    // reopened.
    std::optional<SettingsStore> store(std::in_place, path);
    store->SetInt("Money", 100);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_stmt* lock = nullptr;
    // IMMEDIATE takes the write lock at once, without waiting for a first write. Finalizing the
    // statement afterwards does not end the transaction, so the lock stays until `other` is
    // closed.
    sqlite3_prepare_v2(other, "BEGIN IMMEDIATE", -1, &lock, nullptr);
    ASSERT_EQ(sqlite3_step(lock), SQLITE_DONE);
    sqlite3_finalize(lock);

    EXPECT_FALSE(store->SetInt("Money", 50));
    EXPECT_FALSE(store->SetInt("Unit", 1));  // waits for the retry without touching the file
    EXPECT_EQ(store->GetInt("Money"), 50);
    EXPECT_TRUE(store->hasPendingWrites());
    // Two writes failed, but only one warning is logged.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);

    sqlite3_close(other);  // ends the other writer's transaction
    {
        SettingsStore stale(path);  // what a crash now would leave: the old value, not a reset
        EXPECT_EQ(stale.GetInt("Money"), 100);
    }
    store.reset();  // closing saves what is pending
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Money"), 50);
    EXPECT_EQ(reopened.GetInt("Unit"), 1);
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeCreatedStartsInMemoryAndIsSavedOnceItCan) {
    const std::string blocker = folder.File("data");
    // A regular file named "data" keeps a folder of that name from being created. The temporary
    // stream closes at the end of the statement.
    std::ofstream(blocker) << "a file where the folder should be";
    const std::string blockedPath = blocker + "/settings.db";
    {
        SettingsStore store(blockedPath);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot be read"));
        EXPECT_FALSE(store.SetInt("Money", 5));
        EXPECT_EQ(store.GetInt("Money"), 5);
        // Removed while the store is still open, so that its attempt to save on closing can create
        // the folder.
        fs::remove(blocker);
    }
    SettingsStore store(blockedPath);
    EXPECT_EQ(store.GetInt("Money"), 5);
}

}  // namespace
}  // namespace Platform
