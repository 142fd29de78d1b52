// What the app checks before it runs anything: its version line and its asset folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

TEST(Startup, VersionIsOneLineWithTheProjectVersionAndTheCommit) {
    const auto r = RunProcess(POCKET_BINARY, {"--version"});
    EXPECT_EQ(r.status, 0);
    // A reverse search limited to position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(r.out.rfind("pocket-arcade ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" (commit "), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(Startup, TheAssetFolderFromTheEnvironmentIsUsedOrRefusedInOneLine) {
    TempFolder folder;
    const std::filesystem::path good = folder.File("good"), damaged = folder.File("damaged");
    // The phrases file is the only asset copied, so it alone has to be enough for the folder to be
    // accepted.
    std::filesystem::create_directories(good / "localization");
    std::filesystem::copy_file(std::filesystem::path(POCKET_ASSET_DIR) / "localization" / "phrases.json",
                               good / "localization" / "phrases.json");
    std::filesystem::create_directories(damaged / "localization");
    // The JSON breaks off in the middle of an entry: the file exists and can be read, but does not
    // parse.
    std::ofstream(damaged / "localization" / "phrases.json") << "{\"ROUND\": {\"English\": ";
    struct Case {
        std::string folder;
        int status;
        std::string says;
    };
    // The last case passes the temporary folder itself, which exists but has no localization
    // folder directly inside it, unlike the missing path before it.
    const Case cases[] = {
        {good.string(), 0, ""},
        {damaged.string(), 2, "its localization/phrases.json is damaged"},
        {folder.File("missing"), 2, "no such folder"},
        {folder.path(), 2, "it has no readable localization/phrases.json"},
    };
    for (const Case& c : cases) {
        const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "1"},
                                  {"POCKET_ARCADE_ASSETS=" + c.folder});
        EXPECT_EQ(r.status, c.status) << c.folder << ": " << r.err;
        // For the accepted folder only the exit status counts; a refusal must match the whole
        // error output.
        if (c.status == 0) continue;
        EXPECT_EQ(r.err, "pocket-arcade: asset folder \"" + c.folder + "\" (from $POCKET_ARCADE_ASSETS): " + c.says + "\n");
    }
}

}  // namespace
