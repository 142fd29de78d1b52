// Recording a headless run with --record and playing it back with --input, through the built app.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

// Binary mode keeps line ends as they are, so that two recordings can be compared byte for byte.
std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string file = folder.File(name);
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the app is started on the file.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// The report line without its wall-clock figures.
std::string Settled(const std::string& out) {
    std::string s = out;
    for (const char* key : {"\"wall_s\":", "\"setup_s\":", "\"peak_memory_kb\":"}) {
        const std::size_t at = s.find(key);
        // Erases from the key up to the comma or brace behind its value and leaves that mark in
        // place, so a wall_s entry shrinks to its bare comma. Both outputs are cut the same way
        // and stay comparable; a key that is absent is skipped.
        if (at != std::string::npos) s.erase(at, s.find_first_of(",}", at) - at);
    }
    return s;
}

// Given to both the recorded run and its replay, so that the two print the same items and their
// outputs can be compared whole.
const std::vector<std::string> kShooterEnd = {
    "--dump-settings", "--report",
    "--query",         "GameController/VexGameController.score",
    "--query",         "GameController/VexGameController.killCount",
    "--query",         "GameController/VexGameController.isGameOver"};

// The first list is taken by value, so the caller's arguments stay unchanged and the extended copy
// is returned.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The replay is started without --autoplay, --scene, --seed or --seconds, so the stage, the random
// seed, the length and the bot's input all have to come from the recording.
TEST(SessionReplay, AnAutoplayGameOfEachStageReplaysWithoutTheBot) {
    for (const char* stage : {"Level1", "Level2", "Level3"}) {
        TempFolder folder;
        const std::string rec = folder.File("bot.rec"), again = folder.File("again.rec");
        const auto played =
            RunProcess(POCKET_BINARY, With({"--headless", "--autoplay", "--scene", stage,
                                            "--seconds", "25", "--seed", "5", "--record", rec},
                                           kShooterEnd));
        ASSERT_EQ(played.status, 0) << played.err;
        const auto replayed = RunProcess(
            POCKET_BINARY, With({"--headless", "--input", rec, "--record", again}, kShooterEnd));
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_EQ(Settled(replayed.out), Settled(played.out)) << stage;
        // 25 seconds at 60 frames a second.
        EXPECT_NE(played.out.find("\"frames\":1500"), std::string::npos) << played.out;
        // A game in which nothing was hit would replay equally well and prove little, so at least
        // one kill is required.
        EXPECT_EQ(played.out.find("killCount = 0\n"), std::string::npos)
            << stage << ": the bot fought";
        // Played back, the session records as the very same file.
        EXPECT_EQ(ReadFile(again), ReadFile(rec)) << stage;
    }
}

TEST(SessionReplay, EvenStepsAreOneLineASecondAndTheHeaderHoldsTheRunSettings) {
    TempFolder folder;
    const std::string rec = folder.File("demo.rec");
    const auto r = RunProcess(POCKET_BINARY,
                              {"--headless", "--scene", "Demo", "--seconds", "3", "--seed", "9",
                               "--device", "phone", "--param", "interval=0.25", "--record", rec});
    ASSERT_EQ(r.status, 0) << r.err;
    // The whole file is compared. Three seconds make 180 frames, and each dt line covers 60 of
    // them, so the lines start at frames 1, 61 and 121. The header also names values that the
    // command line leaves out, such as the screen size and the physics step.
    EXPECT_EQ(ReadFile(rec),
              "# pocket-arcade recording: play it back with --headless --input FILE\n"
              "record scene=Demo seed=9 device=phone screen=1280x720 physics-dt=0.02 ads=watch "
              "param=interval=0.25\n"
              "settings []\n"
              "@1 dt 0.016666668 60\n"
              "@61 dt 0.016666668 60\n"
              "@121 dt 0.016666668 60\n"
              "end 180\n");
}

TEST(SessionReplay, ARecordingCutShortReplaysUpToItsEndWithOneWarning) {
    TempFolder folder;
    const std::string rec = folder.File("full.rec");
    const auto full = RunProcess(POCKET_BINARY, {"--headless", "--autoplay", "--scene", "Level1",
                                                 "--seconds", "4", "--seed", "2", "--record", rec});
    ASSERT_EQ(full.status, 0) << full.err;
    const std::string text = ReadFile(rec);
    // Cut after the third second's line (as a kill leaves it), and inside the next line.
    const std::size_t third = text.find("@121 dt");
    // One past the line break, so that the first cut keeps the complete line.
    const std::size_t atLineEnd = text.find('\n', third) + 1;
    ASSERT_NE(third, std::string::npos) << text;
    struct Cut {
        const char* what;
        std::string text;
    };
    // The second cut keeps nine characters of the following line. That fragment must be dropped
    // rather than rejected, so both cuts play the same three runs of 60 frames.
    const Cut cuts[] = {{"at a line end", text.substr(0, atLineEnd)},
                        {"inside a line", text.substr(0, atLineEnd + 9)}};
    for (const Cut& cut : cuts) {
        const std::string file = WriteFile(folder, "cut.rec", cut.text);
        const auto r = RunProcess(POCKET_BINARY, {"--headless", "--input", file, "--report"});
        EXPECT_EQ(r.status, 0) << cut.what << ": " << r.err;
        EXPECT_NE(r.out.find("\"frames\":180"), std::string::npos) << cut.what << ": " << r.out;
        const std::string warning =
            "warning: input file \"" + file + "\": the recording is cut short after frame 180; it plays up to there\n";
        const std::size_t at = r.err.find(warning);
        EXPECT_NE(at, std::string::npos) << cut.what << ": " << r.err;
        // The search resumes behind the warning already found, so a repeat of it would show up
        // here.
        EXPECT_EQ(r.err.find("cut short", at + warning.size()), std::string::npos) << cut.what << ": one warning";
    }
}

TEST(SessionReplay, ARecordingStartsFromItsSettingsAndNeverWritesOverOthers) {
    TempFolder folder;
    // The string value holds a tab, written as a JSON escape, and the keys are not in alphabetical
    // order, so the dump below has to deal with both.
    const std::string rec = WriteFile(
        folder, "rich.rec",
        "record scene=Demo seed=0 device=desktop screen=800x600 physics-dt=0.02\n"
        "settings [[\"DemoHighScore\",\"int\",\"900\"],[\"SoundVolume\",\"float\",\"0.25\"],"
        "[\"Name\",\"string\",\"tab\\there\"]]\n"
        "@1 dt 0.02 50\n"
        "end 50\n");
    const std::string data = folder.File("data");
    const auto r = RunProcess(
        POCKET_BINARY, {"--headless", "--input", rec, "--data-dir", data, "--dump-settings"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The dump lists the keys in order and prints the tab inside the value as a backslash and a t,
    // which keeps it apart from the real tabs between the columns.
    const std::string expected =
        "DemoHighScore\tint\t900\nName\tstring\ttab\\there\nSoundVolume\tfloat\t0.25\n";
    EXPECT_EQ(r.out, expected);
    // The folder now holds these settings: a second replay into it starts from the same.
    const auto again = RunProcess(
        POCKET_BINARY, {"--headless", "--input", rec, "--data-dir", data, "--dump-settings"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, expected);
    // A folder holding other progress is left as it is.
    const std::string other = folder.File("other");
    // This run stores a high score of its own, which makes the folder's settings differ from the
    // recorded ones.
    RunProcess(POCKET_BINARY,
               {"--headless", "--scene", "Demo", "--seconds", "3", "--data-dir", other});
    const auto refused =
        RunProcess(POCKET_BINARY, {"--headless", "--input", rec, "--data-dir", other});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "pocket-arcade: data folder \"" + other +
                  "\": it already holds other stored settings; replay into an empty data folder\n");
    // A plain one-frame run reads the folder back: the high score is still the 10 stored earlier,
    // not the recorded 900.
    const auto kept = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "1",
                                                 "--data-dir", other, "--dump-settings"});
    EXPECT_EQ(kept.out, "DemoHighScore\tint\t10\n");
}

TEST(SessionReplay, TheCommandLineOverridesTheRecordingsRunSettings) {
    TempFolder folder;
    const std::string rec =
        WriteFile(folder, "demo.rec",
                  "record scene=Demo seed=0 device=desktop screen=800x600 physics-dt=0.02 "
                  "param=interval=0.25\n"
                  "settings []\n"
                  "@1 dt 0.05 20\n"
                  "end 20\n");
    // Only the parameter is overridden. The length still comes from the recording, where 20 steps
    // of 0.05 s make the 1.0 s of game time checked below.
    const auto r =
        RunProcess(POCKET_BINARY, {"--headless", "--input", rec, "--param", "interval=0.5",
                                   "--query", "Spawner/DemoSpawner.interval", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("interval = 0.5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"frames\":20,\"game_s\":1.0"), std::string::npos) << r.out;
    // A recording of no frames runs none, where a plain script would run its ten seconds.
    const std::string empty = WriteFile(folder, "empty.rec",
                                        "record scene=Demo seed=0 device=desktop screen=800x600 physics-dt=0.02\n"
                                        "end 0\n");
    const auto none = RunProcess(POCKET_BINARY, {"--headless", "--input", empty, "--report"});
    EXPECT_NE(none.out.find("\"frames\":0,"), std::string::npos) << none.out;
}

TEST(SessionReplay, BadRecordingsAndRequestsGiveOneLineAndStatusTwo) {
    TempFolder folder;
    const std::string header =
        "record scene=Demo seed=0 device=desktop screen=800x600 physics-dt=0.02\n";
    // The text is a whole recording file, and says is the part of the error message that has to
    // appear.
    struct Case {
        std::string text;
        const char* says;
    };
    // Line numbers in the messages count the record line as 1. In the first case the run at @1
    // covers frames 1 to 10, so the next has to start at 11 and @12 leaves a gap; in the second,
    // the end line claims one frame more than the runs cover.
    const Case cases[] = {
        {header + "@1 dt 0.02 10\n@12 dt 0.02 5\nend 15\n",
         "line 3: dt runs follow each other from frame 1: expected @11"},
        {header + "@1 dt 0.02 10\nend 11\n",
         "line 3: the recording ends after 11 frames, its dt lines cover 10"},
        {header + "settings {\"Money\":1}\n",
         "line 2: the settings line needs a JSON list of [key, type, value]"},
        {header + "settings [[\"Money\",\"int\",\"lots\"]]\n",
         "line 2: setting \"Money\": \"lots\" is not a value of type int"},
        {"record scene=Nowhere seed=0 device=desktop screen=8x6 physics-dt=0.02\nend 0\n",
         "unknown scene \"Nowhere\""},
        {"record scene=Demo seed=0\n", "line 1: record line: device is missing"},
        {"settings []\n", "line 1: \"settings\" lines belong to a recording"},
    };
    for (const Case& c : cases) {
        const std::string file = WriteFile(folder, "bad.rec", c.text);
        const auto r = RunProcess(POCKET_BINARY, {"--headless", "--input", file});
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Exactly one line break means that the first problem is reported alone, with no further
        // messages after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    const std::string file = WriteFile(folder, "keep.rec", header + "end 0\n");
    const auto over = RunProcess(POCKET_BINARY, {"--headless", "--input", file, "--record", file});
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("would write over the --input file"), std::string::npos) << over.err;
    // The request has to be refused before the file is opened for output, since opening it could
    // already have emptied it.
    EXPECT_EQ(ReadFile(file), header + "end 0\n");
}

}  // namespace
