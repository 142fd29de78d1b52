// The headless runner, driven as a user drives it: through the built binary.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned and another process opens it. Binary mode keeps the line ends as
    // given.
    const std::string file = folder.File(name);
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t nl = text.find('\n', start);
        // A final line end adds no empty line: "a\nb\n" and "a\nb" both give two lines, and an
        // empty text gives none. For a last line without an end, nl is npos and substr cuts the
        // length to what is left.
        lines.push_back(text.substr(start, nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// The report line with its wall-clock figures cut out, so two runs can be compared.
std::string WithoutWallTimes(std::string line) {
    for (const char* key : {"\"wall_s\":", "\"setup_s\":", "\"peak_memory_kb\":"}) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        // Cuts the key with its value but leaves the separator: {"wall_s":0.12,"frames":240}
        // becomes {,"frames":240}. That is no longer valid JSON, but both reports are cut the same
        // way, which is enough to compare them.
        const std::size_t end = line.find_first_of(",}", at);
        line.erase(at, end - at);
    }
    return line;
}

// Times are in seconds of game time. Every entry lies before the end of the four-second run that
// uses it, as a later one would not be played. The orb count checked there depends on these
// entries, so a change here changes that sum.
const char* kScript =
    "# taps, a message, a routine by name and a load\n"
    "0.25 key Space down\n"
    "0.30 key Space up\n"
    "1    send GameController AddScore 7\n"
    "1.5  send Spawner Burst 2   # a routine started by name\n"
    "2    button Submit down\n"
    "2.1  button Submit up\n"
    "2.5  pointer 100 200\n"
    "2.6  touch 1 began 10 10\n"
    "2.7  touch 1 ended 12 10\n"
    "3    mouse left down\n"
    "3.1  mouse left up\n"
    "3.2  axis Horizontal 0.5\n"
    "3.3  click Canvas/BurstButton\n";

TEST(HeadlessRunner, SameArgumentsGiveTheSameFramesAndQueries) {
    TempFolder folder;
    const std::string script = WriteFile(folder, "input.txt", kScript);
    const std::vector<std::string> args = {"--headless", "--scene", "Demo", "--seconds", "4", "--seed", "7",
                                           "--input", script, "--report",
                                           "--query", "GameController/DemoScore.score",
                                           "--query", "Spawner/DemoSpawner.spawned",
                                           "--query", "Cube/DemoSpinner.turns"};
    // Two separate processes, so nothing kept in memory by the first can make the second agree
    // with it.
    const auto first = RunProcess(POCKET_BINARY, args);
    const auto second = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const auto a = Lines(first.out), b = Lines(second.out);
    // Three answers in the order of the queries, then the report as the last line.
    ASSERT_EQ(a.size(), 4u) << first.out;
    ASSERT_EQ(b.size(), 4u) << second.out;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i], b[i]);
    // The report also holds wall-clock times and memory use, which differ between equal runs, so
    // these are cut out first.
    EXPECT_EQ(WithoutWallTimes(a[3]), WithoutWallTimes(b[3]));
    // Four seconds at the default of 60 frames a second.
    EXPECT_NE(a[3].find("\"frames\":240"), std::string::npos) << a[3];
    // Seven timed orbs, three from the Space tap, three from the Submit tap, two by message and
    // one from the button.
    EXPECT_EQ(a[1], "Spawner/DemoSpawner.spawned = 16");
    // The message's 7 plus ten points from each orb that lived out its two seconds.
    EXPECT_EQ(a[0].rfind("GameController/DemoScore.score = ", 0), 0u);
    // Skips the "= " before the number, then takes off the message's 7. What remains must be whole
    // orbs: a score of 57, for example, leaves 50, and 50 % 10 is 0.
    EXPECT_EQ((std::stoi(a[0].substr(a[0].find('=') + 2)) - 7) % 10, 0);
}

TEST(HeadlessRunner, ReportCarriesEveryField) {
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "30", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Thirty frames at 60 a second make 0.5 seconds of game time. The measured figures vary from
    // run to run, so only their keys are looked for.
    for (const char* key : {"\"scene\":\"Demo\"", "\"frames\":30", "\"game_s\":0.5", "\"wall_s\":", "\"setup_s\":",
                            "\"live_objects\":", "\"peak_objects\":", "\"peak_memory_kb\":"})
        EXPECT_NE(r.out.find(key), std::string::npos) << key << " in " << r.out;
}

TEST(HeadlessRunner, QuitInTheScriptEndsTheRunAfterThatFrame) {
    TempFolder folder;
    const std::string early = WriteFile(folder, "early.txt", "1 quit\n");
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "600", "--input", early,
                                              "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The quit at one second cuts the 600 frames to 60. The comma belongs to the search text:
    // without it "frames":600 would match as well.
    EXPECT_NE(r.out.find("\"frames\":60,"), std::string::npos) << r.out;
    // Without a length the script's quit decides, even past the ten seconds of a plain run.
    const std::string late = WriteFile(folder, "late.txt", "12 quit\n");
    const auto l = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--input", late, "--report"});
    ASSERT_EQ(l.status, 0) << l.err;
    // 12 seconds at 60 frames a second are 720 frames; a plain run of ten seconds would have
    // stopped at 600.
    EXPECT_NE(l.out.find("\"frames\":720,"), std::string::npos) << l.out;
}

TEST(HeadlessRunner, StopWhenEndsTheRunTwoSecondsAfterTheFieldFirstReadsTheValue) {
    // The demo's spawner has spawned its third orb at 1.5 s.
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--seconds", "10", "--stop-when",
                                              "Spawner/DemoSpawner.spawned=3", "--report"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The value is first read after frame 91, which is 91 / 60 = 1.516 seconds. Two more seconds
    // are 120 frames, and 91 + 120 = 211, well short of the 600 that the ten seconds would give.
    EXPECT_NE(r.out.find("\"frames\":211,"), std::string::npos) << r.out;
    // Matches only the first digits of the time, so the number of decimals printed does not
    // matter.
    EXPECT_NE(r.out.find("\"stop_s\":1.51"), std::string::npos) << r.out;
    // A value the field never reads leaves the run its length, and the report no stop.
    const auto never = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--seconds", "1", "--stop-when",
                                                  "Spawner/DemoSpawner.spawned=-1", "--report"});
    ASSERT_EQ(never.status, 0) << never.err;
    // The count of spawned orbs does not go below zero, so -1 is not met and the full second of 60
    // frames is run.
    EXPECT_NE(never.out.find("\"frames\":60,"), std::string::npos) << never.out;
    EXPECT_EQ(never.out.find("stop_s"), std::string::npos) << never.out;
}

TEST(HeadlessRunner, SceneParametersAndThePhysicsStepReachTheScene) {
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--seconds", "1", "--param",
                                              "interval=0.25", "--physics-dt", "0.01", "--query",
                                              "Spawner/DemoSpawner.interval", "--query", "Cube/DemoSpinner.physicsSteps"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A hundred steps in the second, less the first frame's, which comes before the spinner's Start.
    EXPECT_EQ(r.out, "Spawner/DemoSpawner.interval = 0.25\nCube/DemoSpinner.physicsSteps = 99\n");
}

TEST(HeadlessRunner, SettingsLiveInTheDataFolderAndDumpAsOneLineEach) {
    TempFolder folder;
    const std::string data = folder.File("data");  // made by the run
    const std::vector<std::string> args = {"--headless", "--scene", "Demo", "--seconds", "3", "--data-dir", data,
                                           "--dump-settings"};
    const auto first = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(first.status, 0) << first.err;
    // Only one orb has scored by then: it comes at about 0.5 seconds and lives two, which pays ten
    // points at about 2.5 seconds. The next would pay just after the three seconds are over. Each
    // line of the dump is key, type and value, parted by tabs.
    EXPECT_EQ(first.out, "DemoHighScore\tint\t10\n");
    // A shorter run scores nothing, yet finds the stored high score; without the folder it does not.
    const auto again = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "1", "--data-dir", data,
                                                  "--dump-settings"});
    // One frame is too short to score, so the 10 can only have come from the data folder of the
    // first run.
    EXPECT_EQ(again.out, first.out);
    // Without a data folder the settings start empty and the dump prints nothing, not even an
    // empty line.
    const auto inMemory = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "1", "--dump-settings"});
    EXPECT_EQ(inMemory.status, 0) << inMemory.err;
    EXPECT_EQ(inMemory.out, "");
}

TEST(HeadlessRunner, PrintLogSendsTheDebugLogToStandardOutput) {
    TempFolder folder;
    // Sent at time 0, so that two frames are enough for it to be played. An operation nobody knows
    // is only logged, and the run still ends with status 0.
    const std::string script = WriteFile(folder, "send.txt", "0 send Spawner NoSuchOperation\n");
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--frames", "2", "--input", script,
                                              "--print-log"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("NoSuchOperation"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, AutoplayPlaysTheSceneTheSameWayForTheSameSeed) {
    auto spawned = [](const char* seed) {
        const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Demo", "--seconds", "6", "--autoplay",
                                                  "--seed", seed, "--query", "Spawner/DemoSpawner.spawned"});
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a lambda
        // that returns a string cannot do.
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };
    const std::string first = spawned("3");
    EXPECT_EQ(first, spawned("3"));
    // Eleven orbs come on the timer alone; the bot's bursts add more.
    EXPECT_GT(std::stoi(first.substr(first.find('=') + 2)), 11) << first;
}

// One call that the runner must refuse: the arguments added to the common ones, and a part of the
// error line it must print.
struct BadRun {
    const char* what;
    std::vector<std::string> args;
    const char* script;  // written to a file and passed with --input when set
    const char* expected;
};

// GoogleTest finds this overload through the namespace of BadRun and prints the case's name in a
// failure, not the bytes of the struct.
void PrintTo(const BadRun& c, std::ostream* os) { *os << c.what; }

class HeadlessRunnerRefuses : public ::testing::TestWithParam<BadRun> {};

TEST_P(HeadlessRunnerRefuses, WithOneLineAndStatusTwo) {
    const BadRun& c = GetParam();
    // Lives to the end of the test, so the script is still there while the process reads it.
    TempFolder folder;
    // The common arguments keep a run short should it be accepted after all. The case both_lengths
    // needs them too: its --seconds is refused because --frames is already given here.
    std::vector<std::string> args = {"--headless", "--frames", "3"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.script) {
        args.push_back("--input");
        args.push_back(WriteFile(folder, "script.txt", c.script));
    }
    const auto r = RunProcess(POCKET_BINARY, args);
    EXPECT_EQ(r.status, 2);
    // Exactly one line, even when the bad argument itself holds a line break. The case with
    // control characters in a scene name passes only because the message prints them escaped.
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    // Nothing on standard output, so a caller that reads results from there cannot take a refused
    // run for one with answers.
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessRunnerRefuses,
    ::testing::Values(
        BadRun{"unknown_option", {"--fast"}, nullptr, "unknown option \"--fast\""},
        BadRun{"missing_value", {"--dt"}, nullptr, "--dt needs a value"},
        BadRun{"bad_number", {"--dt", "fast"}, nullptr, "--dt needs seconds"},
        BadRun{"zero_step", {"--physics-dt", "0"}, nullptr, "--physics-dt needs seconds"},
        BadRun{"both_lengths", {"--seconds", "1"}, nullptr, "not both"},
        BadRun{"bad_param", {"--param", "n"}, nullptr, "NAME=VALUE"},
        BadRun{"param_the_scene_does_not_take", {"--scene", "Demo", "--param", "intervall=1"}, nullptr,
               "scene \"Demo\": --param intervall=1: no such parameter (it takes interval, lifetime)"},
        BadRun{"param_that_is_no_number", {"--scene", "Demo", "--param", "interval=soon"}, nullptr,
               "--param interval=soon: needs a number"},
        BadRun{"param_out_of_range", {"--scene", "BenchMovers", "--param", "n=-5"}, nullptr,
               "--param n=-5: needs a whole number of movers"},
        BadRun{"control_characters_in_a_name", {"--scene", "At\nlantis\x1b[2J"}, nullptr,
               "unknown scene \"At\\nlantis\\x1b[2J\""},
        BadRun{"unknown_device", {"--device", "toaster"}, nullptr, "--device needs desktop"},
        BadRun{"unknown_ads_behaviour", {"--ads", "always"}, nullptr, "--ads needs watch, skip, fail or unready"},
        BadRun{"window_without_height", {"--window", "720"}, nullptr, "--window needs WIDTHxHEIGHT"},
        BadRun{"window_too_small", {"--window", "720x10"}, nullptr, "--window needs WIDTHxHEIGHT"},
        BadRun{"mix_into_a_folder_that_is_not_there", {"--scene", "Demo", "--mix", "/proc/pocket/mix.wav"}, nullptr,
               "--mix /proc/pocket/mix.wav: cannot write there"},
        BadRun{"data_folder_is_a_file", {"--data-dir", "/dev/null"}, nullptr, "cannot use data folder"},
        // A folder that cannot be made and one that takes no files are the same error.
        BadRun{"data_folder_that_cannot_be_made", {"--data-dir", "/proc/pocket/data"}, nullptr,
               "cannot use data folder \"/proc/pocket/data\""},
        BadRun{"data_folder_that_takes_no_files", {"--data-dir", "/proc"}, nullptr, "cannot use data folder \"/proc\""},
        BadRun{"step_too_short_to_advance_time", {"--dt", "1e-40"}, nullptr, "--dt needs seconds in [0.000001, 1]"},
        BadRun{"run_longer_than_any_run", {"--frames", "2000000000"}, nullptr, "a run lasts at most"},
        BadRun{"endless_input_file", {"--input", "/dev/zero"}, nullptr, "\"/dev/zero\" is larger than 16 MiB"},
        BadRun{"quit_out_of_reach", {}, "1e300 quit\n", "line 1: time 1e+300 cannot be reached"},
        BadRun{"unknown_scene", {"--scene", "Atlantis"}, nullptr, "unknown scene \"Atlantis\""},
        BadRun{"malformed_query", {"--query", "Cube.turns"}, nullptr, "TagOrObjectName/Component.field"},
        BadRun{"unknown_object", {"--query", "Nobody/DemoSpinner.turns"}, nullptr, "no object with tag or name"},
        BadRun{"stop_when_without_a_value", {"--stop-when", "Cube/DemoSpinner.turns"}, nullptr,
               "--stop-when needs TagOrObjectName/Component.field=VALUE"},
        BadRun{"stop_when_unknown_object", {"--scene", "Demo", "--stop-when", "Nobody/DemoSpinner.turns=1"}, nullptr,
               "--stop-when: no object with tag or name"},
        BadRun{"unknown_component", {"--scene", "Demo", "--query", "Cube/Rocket.turns"}, nullptr, "has no component Rocket"},
        BadRun{"unknown_field", {"--scene", "Demo", "--query", "Cube/DemoSpinner.speed"}, nullptr, "has no field speed"},
        BadRun{"unreadable_input", {"--input", "/nonexistent/script.txt"}, nullptr, "cannot read input file"},
        BadRun{"bad_script_line", {}, "0 key Space down\n\n1 key Space sideways\n", "line 3: expected `key NAME down|up`"},
        BadRun{"script_loads_unknown_scene", {}, "# go\n2 load Atlantis\n", "line 2: unknown scene \"Atlantis\""}),
    [](const auto& info) { return std::string(info.param.what); });

// Without a display the desktop run says so in one line, before sound or anything else starts
// and adds lines of its own, whether no display is named or the one named cannot be reached.
TEST(HeadlessRunner, WithoutADisplayTheDesktopRunSuggestsHeadlessInOneLine) {
    // The environment entries make the difference between the cases: the bare name DISPLAY leaves
    // the run without a display, while DISPLAY=:9876 names one that does not answer.
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        const char* expected;
    };
    for (const Case& c : {Case{"none named", {"DISPLAY"}, "no display found"},
                          Case{"named but unreachable", {"DISPLAY=:9876"}, "cannot reach the display \":9876\""}}) {
        // No session bus to look for: without one, libdbus would try to start one through the
        // named X display and, failing, leak a buffer that the leak checker reports.
        std::vector<std::string> environment = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER",
                                                "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"};
        // The case's own entry joins the shared ones, which also cover Wayland and SDL's choice of
        // drivers. Otherwise the desktop session in which the tests are run could supply a display
        // and the run would open a window.
        environment.insert(environment.end(), c.environment.begin(), c.environment.end());
        // The one run in these tests without --headless, since it is the desktop start that has to
        // fail.
        const auto r = RunProcess(POCKET_BINARY, {"--scene", "Demo"}, environment);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_EQ(Lines(r.err).size(), 1u) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.what << ": " << r.err;
        // The message must name the option that would work, so the user can go on from that one
        // line.
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << c.what;
    }
}

TEST(HeadlessRunner, AScriptClicksOnlyWhatAPlayerCouldPress) {
    // The menu's shop is closed: its buttons are there but not shown, so a click does nothing.
    TempFolder folder;
    const std::string script = WriteFile(folder, "closed.txt", "0.5 click ShopCanvas/Base/Next\n");
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "VexMenu", "--seconds", "1", "--input", script,
                                              "--print-log", "--query", "ShopCanvas/VexShop.currentItem"});
    // A click on a hidden button is a warning in the log and not an error, so the run goes on to
    // its end with status 0.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("warning: input script line 1: button \"ShopCanvas/Base/Next\" is not shown"),
              std::string::npos)
        << r.out;
    // The item is still the first one, which shows that the click did not reach the button behind
    // the closed shop.
    EXPECT_NE(r.out.find("VexShop.currentItem = 0\n"), std::string::npos) << r.out;
}

TEST(HeadlessRunner, SharedValuesOfAClassAreQueriedWithoutAnObject) {
    // These fields are static and belong to the class, as with the controller that VexRock
    // registers through StaticField, so an answer does not depend on an object of that name being
    // alive at the end.
    const auto r = RunProcess(POCKET_BINARY, {"--headless", "--scene", "Level1", "--seconds", "3", "--query",
                                              "GameController/VexGameController.instance", "--query",
                                              "VexEnemy/VexEnemy.speedMultiplier", "--query",
                                              "VexRock/VexRock.gameController", "--query",
                                              "VexEnemy/VexEnemy.gameController"});
    // Covers the VexRock query too, whose answer is not compared below: an object or field that
    // cannot be found ends a run with status 2.
    ASSERT_EQ(r.status, 0) << r.err;
    // A reference is printed as the name of the object it points to, here the controller's own.
    EXPECT_NE(r.out.find("GameController/VexGameController.instance = GameController\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("VexEnemy/VexEnemy.speedMultiplier = 1\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("VexEnemy/VexEnemy.gameController = GameController\n"), std::string::npos) << r.out;
}

}  // namespace
