/*
 * Ties the static Settings calls to the engine's lifetime: an engine given a data folder keeps its
 * settings in settings.db there for the next engine to read, and one without a folder forgets them
 * when it ends.
 */
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "helpers/temp_folder.h"
#include "platform/core/engine.h"

namespace Platform {
namespace {

TEST(SettingsTest, TheEngineKeepsSettingsInItsDataFolder) {
    TestSupport::TempFolder folder;
    EngineOptions options;
    options.dataDir = folder.File("data");
    {
        Engine engine(options);
        Settings::Store().SetInt("Money", 300);
        {
            // Names no store, yet has to group the writes made through Settings::Store() until the
            // commit.
            Settings::Transaction buy;
            Settings::Store().SetInt("Money", 100);
            Settings::Store().SetInt("RezoruUnlock", 1);
            buy.Commit();
        }
        Settings::Store().SetFloat("SoundVolume", 0.5f);
        Settings::Store().SetString("pov_trigger", "Revive");
        Settings::Store().DeleteKey("SoundVolume");
    }
    EXPECT_TRUE(std::filesystem::exists(options.dataDir + "/settings.db"));
    // Created only after the block has destroyed the first engine, so the values must come from
    // the file.
    Engine engine(options);
    EXPECT_EQ(Settings::GetInt("Money"), 100);
    EXPECT_EQ(Settings::GetInt("RezoruUnlock"), 1);
    EXPECT_FALSE(Settings::HasKey("SoundVolume"));
    EXPECT_EQ(Settings::GetString("pov_trigger"), "Revive");
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Money"));
}

TEST(SettingsTest, AnEngineWithoutDataFolderKeepsSettingsInMemory) {
    {
        Engine engine;
        Settings::Store().SetInt("Money", 5);
        EXPECT_EQ(Settings::GetInt("Money"), 5);
        // An empty path marks a store that has no file.
        EXPECT_TRUE(Settings::Store().path().empty());
    }
    Engine engine;
    EXPECT_FALSE(Settings::HasKey("Money"));
}

}  // namespace
}  // namespace Platform
