// The built app used as a hostile user would: each row a way in (files in its asset or data
// folder, an argument, a script, a message) and the sound answer it gets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"
#include "platform/storage/settings_store.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::TempFolder;

// An asset folder that is the shipped one, but for `changed` (a copy of it, for the row to spoil).
std::string AssetsWith(const TempFolder& folder, const std::string& changed) {
    // Built inside the row's own temporary folder; the callers that set POCKET_ARCADE_ASSETS
    // rebuild this same path, so the name "assets" must match theirs.
    const fs::path root = fs::path(folder.path()) / "assets";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(POCKET_ASSET_DIR)) {
        const fs::path name = entry.path().filename();
        // The real copy matters: a row writes into this folder, and through a link those writes
        // would land in the shipped assets. The other entries are only linked, which spares
        // copying them.
        if (name == changed) fs::copy(entry.path(), root / name, fs::copy_options::recursive);
        else fs::create_directory_symlink(entry.path(), root / name);
    }
    return root.string();
}

// What a setup hands back to the test: extra arguments, placed after the row's own, and NAME=value
// entries for the environment of the process.
struct Setting {
    std::vector<std::string> args;
    std::vector<std::string> environment;
};

using Setup = std::function<Setting(const TempFolder&)>;

Setting Plain(const TempFolder&) { return {}; }

// A folder and a named pipe under phrase-file names.
Setting PhraseFilesThatAreNoFiles(const TempFolder& folder) {
    const fs::path phrases = fs::path(AssetsWith(folder, "localization")) / "localization";
    // Both names end in .json, so only the kind of entry, not its name, tells them from real
    // phrase files.
    fs::create_directory(phrases / "folder.json");
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would wait
    // forever; the app has to look at the kind of entry before it opens it.
    mkfifo((phrases / "pipe.json").c_str(), 0600);
    return {{}, {"POCKET_ARCADE_ASSETS=" + (fs::path(folder.path()) / "assets").string()}};
}

// A track followed by junk bytes.
Setting TrackWithJunk(const TempFolder& folder) {
    const fs::path music = fs::path(AssetsWith(folder, "music")) / "music";
    // Append mode keeps the track's own bytes in front; plain output mode would empty the file
    // first. The stream closes on return, so all the junk is on disk before the app starts.
    std::ofstream junk(music / "Iron Storm.ogg", std::ios::binary | std::ios::app);
    std::string block(1 << 16, '\0');
    // A fixed pattern, so each run gets the same bytes: 0, 138, 25 and so on, each below 251.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = char(i * 7919 % 251);
    // 64 blocks of 65536 bytes add 4 MiB.
    for (int i = 0; i < 64; ++i) junk << block;
    return {{}, {"POCKET_ARCADE_ASSETS=" + (fs::path(folder.path()) / "assets").string()}};
}

// Stored lane coins below nothing.
Setting NegativeCoins(const TempFolder& folder) {
    // The store is a temporary that is gone at the end of this statement, before the app opens the
    // same file through --data-dir.
    Platform::SettingsStore(folder.File("settings.db")).SetInt("Dunmarra_Coins", -500);
    return {{"--data-dir", folder.path()}, {}};
}

struct HostileCase {
    const char* name;
    Setup setup;
    std::vector<std::string> args;
    // Must not be null, since the test reads its first character to tell whether there is a
    // script.
    const char* script;  // empty: none
    int status;
    std::vector<std::string> says;  // each somewhere in the output
    std::vector<std::string> never;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of HostileCase; a
// failure then shows the row's name.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileUse : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileUse, GetsTheSoundAnswer) {
    const HostileCase& c = GetParam();
    // Declared first so that it outlives the run: the setup's files and the script lie in it.
    TempFolder folder;
    const Setting setting = c.setup(folder);
    std::vector<std::string> args{"--headless", "--print-log"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), setting.args.begin(), setting.args.end());
    if (*c.script) {
        const std::string script = folder.File("script.txt");
        // The unnamed stream closes at the end of the statement, so the script is complete before
        // the app reads it.
        std::ofstream(script) << c.script;
        args.insert(args.end(), {"--input", script});
    }
    const TestSupport::ProcessResult run = TestSupport::RunProcess(POCKET_BINARY, args, setting.environment);
    // Joined so that a row need not say which stream carries its text.
    const std::string all = run.out + run.err;
    // EXPECT, not ASSERT, so a wrong status still lets the texts below be checked.
    EXPECT_EQ(run.status, c.status) << all;
    for (const std::string& text : c.says) EXPECT_NE(all.find(text), std::string::npos) << text << "\n" << all;
    for (const std::string& text : c.never) EXPECT_EQ(all.find(text), std::string::npos) << text;
}

// Some rows rest on their numbers. 2147483647 is the largest 32-bit int, so counting one more kill
// would overflow, and "runtime error" is how the undefined behaviour sanitizer words its reports.
// The lane game starts from -500 coins and earns 130: the dump must hold 130, not -370.
const HostileCase kCases[] = {
    {"phrase_files_that_are_a_folder_and_a_pipe", PhraseFilesThatAreNoFiles, {"--scene", "Hub", "--frames", "5"}, "", 0,
     {"folder.json is not a plain file; skipped", "pipe.json is not a plain file; skipped"}, {}},
    {"a_track_followed_by_junk", TrackWithJunk, {"--scene", "Music", "--frames", "5"}, "", 0,
     {"Iron Storm.ogg cannot be read (damaged Ogg Vorbis data", "left out"}, {}},
    {"kill_count_at_the_top_of_its_range", Plain,
     {"--scene", "Level1", "--query", "GameController/VexGameController.killCount"},
     "0.1 send GameController LevelUp\n0.2 send GameController LevelUp\n0.3 send GameController LevelUp\n"
     "1.5 send GameController ChangeKillCount 2147483647\n2.5 send GameController KillAll\n3 quit\n",
     0, {"VexGameController.killCount = 2147483647"}, {"runtime error"}},
    {"loot_holder_asked_before_its_first_frame", Plain, {"--scene", "LootDemo", "--frames", "5"},
     "@1 send RandomHolder Select\n", 0, {}, {"Cannot pick"}},
    {"a_frame_no_run_reaches", Plain, {"--scene", "Demo"}, "@1000000001 quit\n", 2,
     {"frame 1000000001 cannot be reached"}, {}},
    {"negative_lane_coins_in_the_shop", NegativeCoins,
     {"--scene", "DunMenu", "--param", "open=shop", "--frames", "5", "--query", "CharacterShop/DunShop.coinsLeft"}, "", 0,
     {"DunShop.coinsLeft = 0", "\"Dunmarra_Coins\" holds -500, less than nothing; counting it as 0"}, {}},
    {"negative_lane_coins_at_a_game_end", NegativeCoins, {"--scene", "DunLevel1", "--dump-settings"},
     "0.2 send GameController ChangeScore 130\n0.3 send GameController GameOver 0\n2 quit\n", 0,
     {"Dunmarra_Coins\tint\t130\n"}, {}},
    {"shooter_menu_opened_at_no_such_screen", Plain, {"--scene", "VexMenu", "--param", "open=bogus"}, "", 2,
     {"--param open=bogus: takes shop"}, {}},
    {"lane_menu_opened_at_no_such_screen", Plain, {"--scene", "DunMenu", "--param", "open=bogus"}, "", 2,
     {"--param open=bogus: takes shop"}, {}},
    {"lane_statics_read_by_name", Plain,
     {"--scene", "DunLevel1", "--frames", "3", "--query", "DunGameController/DunGameController.instance", "--query",
      "DunGameController/DunGameController.targetPosition", "--query", "DunPlayer/DunPlayer.speedMultiplier", "--query",
      "DunPlayer/DunPlayer.targetPosition"},
     "", 0,
     {"DunGameController.instance = GameController\n", "DunGameController.targetPosition = (", "DunPlayer.speedMultiplier = 1\n",
      "DunPlayer.targetPosition = ("},
     {}},
    {"coin_chase_static_read_by_name", Plain,
     {"--scene", "PelGame", "--frames", "3", "--query", "PelGameController/PelGameController.instance"}, "", 0,
     {"PelGameController.instance = GameController\n"}, {}},
    {"a_recording_made_in_chinese_replayed_into_a_folder", Plain, {"--dump-settings"},
     "record scene=Hub seed=0 device=desktop screen=1280x720 physics-dt=0.02 ads=watch\n"
     "settings [[\"Language\",\"string\",\"Chinese\"]]\n@1 dt 0.016666668 60\nend 60\n",
     0, {"Language\tstring\tChinese\n"}, {"Language\tstring\tEnglish"}},
    {"pause_sent_to_the_music_managers_object_fades_it_out", Plain,
     {"--scene", "Hub", "--query", "MusicManager/AudioSource.isPlaying"}, "2 send MusicManager Pause\n2.05 quit\n", 0,
     {"MusicManager/AudioSource.isPlaying = true\n"}, {}},
};

// The row's name becomes the end of the test's name, as in
// Rows/HostileUse.GetsTheSoundAnswer/a_frame_no_run_reaches, so it must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, HostileUse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
