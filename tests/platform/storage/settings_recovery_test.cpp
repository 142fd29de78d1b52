// The store on a disk that fails and comes back: nothing it held is lost, and a session that
// could not read it never writes its defaults over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "helpers/faulty_disk.h"
#include "helpers/small_disk.h"
#include "helpers/temp_folder.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace Platform {
namespace {

using TestSupport::FaultyDisk;

class SettingsRecoveryTest : public ::testing::Test {
protected:
    SettingsRecoveryTest() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~SettingsRecoveryTest() override { Log::SetEcho(true); }

    // What a player has saved before the session under test.
    void SaveProgress() {
        SettingsStore store(path);
        store.SetInt("Money", 1000);
        store.SetFloat("Level1Ardentor_HighScore", 900);
        store.SetInt("Ardo_Scout_health", 5);
        store.SetInt("Ardentor_CurrentStage", 2);
        store.SetString("Language", "Chinese");
    }

    FaultyDisk disk;
    TestSupport::TempFolder folder;
    const std::string path = folder.File("settings.db");
};

TEST_F(SettingsRecoveryTest, ASessionThatCouldNotReadTheStoreAddsItsChangesToWhatTheStoreHolds) {
    SaveProgress();
    disk.Set(FaultyDisk::Fault::Unreachable);
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("Money"), 0);  // runs on defaults meanwhile
        EXPECT_EQ(store.AddInt("Money", 250), 250);
        EXPECT_EQ(store.AddInt("Money", -100), 150);
        store.RaiseFloat("Level1Ardentor_HighScore", 300);  // a worse record than the stored one
        store.SeedInt("Ardo_Scout_health", 3);               // the unit's default put in place
        store.SetInt("Ardentor_CurrentStage", 1);            // a choice made in this session
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "cannot be read"));
        disk.Set(FaultyDisk::Fault::None);
    }
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Money"), 1150);
    EXPECT_FLOAT_EQ(reopened.GetFloat("Level1Ardentor_HighScore"), 900);
    EXPECT_EQ(reopened.GetInt("Ardo_Scout_health"), 5);
    EXPECT_EQ(reopened.GetInt("Ardentor_CurrentStage"), 1);
    EXPECT_EQ(reopened.GetString("Language"), "Chinese");  // untouched keys are left as they are
}

TEST_F(SettingsRecoveryTest, AReadOnlyOrFullDiskComingBackMidRunLosesNoSavedValue) {
    for (const FaultyDisk::Fault fault : {FaultyDisk::Fault::ReadOnly, FaultyDisk::Fault::Full}) {
        SCOPED_TRACE(fault == FaultyDisk::Fault::ReadOnly ? "read-only" : "full");
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        SaveProgress();
        std::optional<SettingsStore> store(std::in_place, path);
        disk.Set(fault);
        EXPECT_FALSE(store->SetInt("Money", store->GetInt("Money") + 500));
        store->SetInt("Unit", 3);
        EXPECT_EQ(store->GetInt("Money"), 1500);
        {
            SettingsStore meanwhile(path);  // a crash now would leave the saved values
            EXPECT_EQ(meanwhile.GetInt("Money"), 1000);
            EXPECT_EQ(meanwhile.GetString("Language"), "Chinese");
        }
        disk.Set(FaultyDisk::Fault::None);
        store.reset();  // the last attempt at close finds the disk back
        SettingsStore reopened(path);
        EXPECT_EQ(reopened.GetInt("Money"), 1500);
        EXPECT_EQ(reopened.GetInt("Unit"), 3);
        EXPECT_FLOAT_EQ(reopened.GetFloat("Level1Ardentor_HighScore"), 900);
        EXPECT_EQ(reopened.GetString("Language"), "Chinese");
    }
}

TEST_F(SettingsRecoveryTest, RetriesOnAnUnusableDiskLeaveNoFileOpen) {
    SaveProgress();
    for (const FaultyDisk::Fault fault : {FaultyDisk::Fault::Unreadable, FaultyDisk::Fault::Unreachable}) {
        disk.Set(fault);
        for (int i = 0; i < 5; ++i) {
            SettingsStore store(path);
            store.SetInt("Money", i);
        }
        EXPECT_EQ(disk.openFiles(), 0);
    }
    disk.Set(FaultyDisk::Fault::None);
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.GetString("Language"), "Chinese");
}

TEST_F(SettingsRecoveryTest, AFullRealDiskComingBackMidRunLosesNoSavedValue) {
    TestSupport::SmallDisk small;
    if (!small.available()) GTEST_SKIP() << "no tmpfs can be mounted here; the faulty disk above covers it";
    const std::string file = small.File("settings.db");
    std::optional<SettingsStore> store(std::in_place, file);
    store->SetInt("Money", 1000);
    store->SetString("Language", "Chinese");
    small.Fill();
    std::string big(64 * 1024, 'x');  // needs pages the full disk does not have
    store->SetString("Replay", big);
    store->SetInt("Money", 1500);
    EXPECT_EQ(store->GetInt("Money"), 1500);
    small.Empty();
    store.reset();  // the last attempt at close finds room again
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Money"), 1500);
    EXPECT_EQ(reopened.GetString("Replay"), big);
    EXPECT_EQ(reopened.GetString("Language"), "Chinese");
}

}  // namespace
}  // namespace Platform
