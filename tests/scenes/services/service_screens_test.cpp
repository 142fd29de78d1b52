// The music screen and the loot demo played through the built binary with scripted input:
// every control by pointer, the focused one by Submit, the language switch and Cancel back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

// A plain substring search, so callers pin a value's end with a newline: "time = 3\n" does not
// match "time = 3.5".
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each run is a separate process, so tests see only its exit status and its output: queried
// fields, the printed log, the report or the dumped settings. Timed script lines drive the
// controls, and a quit line ends the run.
class ServiceScreens : public ::testing::Test {
protected:
    // Writes the script into the data folder, replacing that of an earlier run, then starts the
    // binary headless in the given scene. The extra arguments go last and choose what is printed
    // for the test to read.
    TestSupport::ProcessResult Run(const char* scene, const std::string& script, std::vector<std::string> extra) {
        const std::string file = data.File("script.txt");
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the process opens it.
        std::ofstream(file) << script;
        std::vector<std::string> args = {"--headless", "--scene", scene,        "--input",
                                         file,         "--data-dir", data.path(), "--print-log"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProcess(POCKET_BINARY, args);
    }

    // The test framework builds a new fixture for each test, so stored settings never pass from
    // one test to another. Several runs inside one test do share this folder.
    TempFolder data;
};

// The script's order matters: the language button comes last, so the labels changed by the earlier
// clicks are read back in Chinese.
TEST_F(ServiceScreens, TheMusicScreenDrivesTheManagerAndShowsItsState) {
    const auto run = Run("Music",
                         "0.2 click MusicCanvas/Track3\n"
                         "0.3 click MusicCanvas/PrevButton\n"
                         "0.6 click MusicCanvas/RepeatButton\n"
                         "0.7 click MusicCanvas/MuteButton\n"
                         "0.8 click MusicCanvas/VolumeDownButton\n"
                         "1.0 button Submit down\n"  // the play button has the focus: pause
                         "1.1 button Submit up\n"
                         "1.5 click MusicCanvas/LanguageButton\n"
                         "2.0 quit\n",
                         {"--query", "MusicCanvas/NowPlaying/Text.text", "--query", "MusicManager/FlexibleMusicManager.isPlaying",
                          "--query", "MusicManager/FlexibleMusicManager.repeat", "--query",
                          "MusicManager/FlexibleMusicManager.saveVolume", "--query", "MusicCanvas/PlayButton/Label/Text.text",
                          "--query", "MusicCanvas/RepeatButton/Label/Text.text", "--query", "MusicCanvas/Track2/Name/Text.text",
                          "--query", "MusicCanvas/Band/Title/Text.text"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The log is printed to the same output, so a logged "error" in lower case fails the test even
    // when the values are right.
    EXPECT_FALSE(Has(run.out, "error")) << run.out;
    // Track 3 is clicked and then one step back is taken, which gives number 2. The match stops at
    // the bracket, leaving what follows it open.
    EXPECT_TRUE(Has(run.out, "NowPlaying/Text.text = 2.  Moonlit Harbor (")) << run.out;
    EXPECT_TRUE(Has(run.out, "FlexibleMusicManager.isPlaying = false\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "FlexibleMusicManager.repeat = true\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "FlexibleMusicManager.saveVolume = 0.6\n")) << run.out;  // muted from 0.6
    // The label offers what a press would do next: with the music paused it reads "play", in
    // agreement with isPlaying being false above.
    EXPECT_TRUE(Has(run.out, "PlayButton/Label/Text.text = 播放\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "RepeatButton/Label/Text.text = 单曲循环 开\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "Track2/Name/Text.text = 2.  Moonlit Harbor\n")) << run.out;  // clip names stay
    EXPECT_TRUE(Has(run.out, "Title/Text.text = 音乐\n")) << run.out;
}

TEST_F(ServiceScreens, TheLootChestOpensByPointerAndBySubmitAndCancelGoesBack) {
    const auto run = Run("LootDemo",
                         "0.2 button Submit down\n"  // the chest has the focus
                         "0.3 button Submit up\n"
                         "1.5 click LootCanvas/Chest\n"
                         "1.6 click LootCanvas/TestButton\n"
                         "1.7 click LootCanvas/ResetButton\n"
                         "2.0 button Cancel down\n"
                         "2.1 button Cancel up\n"
                         "3.0 quit\n",
                         {"--report"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Has(run.out, "error")) << run.out;
    std::size_t loots = 0;
    // Each search starts one past the previous match; starting at the match itself would find the
    // same heading for ever.
    for (std::size_t at = run.out.find("------------ New Loot ------------"); at != std::string::npos;
         at = run.out.find("------------ New Loot ------------", at + 1))
        ++loots;
    // One loot from Submit and one from the click on the chest. The test button's run of 100 must
    // not add headings of its own.
    EXPECT_EQ(loots, 2u) << run.out;
    EXPECT_TRUE(Has(run.out, " in 100 times\n")) << run.out;
    // The report names the scene the run ended in, so this shows that Cancel left the demo for the
    // extras page.
    EXPECT_TRUE(Has(run.out, "\"scene\":\"Extras\"")) << run.out;
}

// The developer screens sit on the hub's extras page, not beside the games: the page opens
// from the hub, each screen opens from it and goes back to it, and Cancel leaves it for the hub.
TEST_F(ServiceScreens, TheExtrasPageLeadsToTheDeveloperScreensAndBack) {
    // Each script starts at the hub and leaves a second or more between a click that changes the
    // scene and the next input, so the new screen is there to receive it.
    const struct {
        const char* script;
        const char* endsIn;
    } cases[] = {
        {"0.5 click HubCanvas/ExtrasButton\n2.0 quit\n", "Extras"},
        {"0.5 click HubCanvas/ExtrasButton\n1.5 click ExtrasCanvas/LootButton\n3.0 quit\n", "LootDemo"},
        {"0.5 click HubCanvas/ExtrasButton\n1.5 click ExtrasCanvas/AdsTestButton\n3.0 click AdsTestCanvas/BackButton\n3.5 quit\n",
         "Extras"},
        {"0.5 click HubCanvas/ExtrasButton\n1.5 button Cancel down\n1.6 button Cancel up\n3.0 quit\n", "Hub"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Every case is a new process, but all of them use the same data folder.
        const auto run = Run("Hub", c.script, {"--report"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Has(run.out, std::string("\"scene\":\"") + c.endsIn + "\"")) << run.out;
    }
}

// The click changes scene at 0.5 s and the run ends at 3 s. Music restarted by the change would
// stand at about 2.5 s, so a time of 3 shows it played through.
TEST_F(ServiceScreens, TheMusicPlaysOnAcrossScenesWithoutStartingOver) {
    const auto run = Run("Hub", "0.5 click HubCanvas/MusicButton\n3.0 quit\n",
                         {"--query", "MusicManager/AudioSource.time", "--query", "MusicManager/FlexibleMusicManager.trackNumber",
                          "--report"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(run.out, "\"scene\":\"Music\"")) << run.out;
    EXPECT_TRUE(Has(run.out, "FlexibleMusicManager.trackNumber = 0\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "MusicManager/AudioSource.time = 3\n")) << run.out;  // three seconds in: never restarted
}

// The fields are read after the frame of the click, so a label rewritten one frame later would
// still be in English and fail.
TEST_F(ServiceScreens, OnePressOfTheLanguageButtonRewritesTheWholeHubInTheSameFrame) {
    // The press lands in the frame at 0.5 s; the run ends with that frame.
    const auto run = Run("Hub", "0.5 click HubCanvas/LanguageButton\n0.5 quit\n",
                         {"--query", "HubCanvas/Band/Title/Text.text", "--query", "HubCanvas/Band/Subtitle/Text.text",
                          "--query", "HubCanvas/VexMenuCard/Title/Text.text", "--query", "HubCanvas/VexMenuCard/Play/Text.text",
                          "--query", "HubCanvas/ExtrasButton/Label/Text.text", "--query", "HubCanvas/SoundButton/Label/Text.text",
                          "--query", "HubCanvas/LanguageButton/Label/Text.text", "--dump-settings"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The paths leave out the canvas name, which the substring search allows. The last entry is a
    // line of the dumped settings, showing that the choice was stored as well as displayed.
    for (const char* shown : {"Band/Title/Text.text = 口袋街机\n", "Band/Subtitle/Text.text = 选择游戏\n",
                              "VexMenuCard/Title/Text.text = 维克斯摩竞技场\n", "VexMenuCard/Play/Text.text = 开始\n",
                              "ExtrasButton/Label/Text.text = 更多\n", "SoundButton/Label/Text.text = 声音 开\n",
                              "LanguageButton/Label/Text.text = 中文\n", "Language\tstring\tChinese\n"})
        EXPECT_TRUE(Has(run.out, shown)) << shown << run.out;
}

}  // namespace
