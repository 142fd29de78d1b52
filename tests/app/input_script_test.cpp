#include "app/input_script.h"

#include <gtest/gtest.h>

namespace {

using App::ParseInputScript;
using App::ScriptVerb;

TEST(InputScript, ReadsEveryVerb) {
    const auto s = ParseInputScript(
        "# a comment line\n"
        "\n"
        "0 key Space down\n"
        "0.5 button Fire1 up   # trailing comment\n"
        "1 axis Horizontal -0.5\n"
        "1.5 pointer 10 20.5\n"
        "2 mouse right down\n"
        "2.5 touch 3 moved 4 5\n"
        "3 click Canvas/Play\n"
        "3.5 send Player SetSpeed 2.5\n"
        "4 load Demo\n"
        "4.5 quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 10u);
    const auto& e = s.events;
    EXPECT_EQ(e[0].verb, ScriptVerb::Key);
    EXPECT_EQ(e[0].key, Platform::KeyCode::Space);
    EXPECT_TRUE(e[0].down);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].verb, ScriptVerb::Button);
    EXPECT_EQ(e[1].name, "Fire1");
    EXPECT_FALSE(e[1].down);
    EXPECT_FLOAT_EQ(e[2].value, -0.5f);
    EXPECT_FLOAT_EQ(e[3].position.y, 20.5f);
    EXPECT_EQ(e[4].index, 1);
    EXPECT_EQ(e[5].index, 3);
    EXPECT_EQ(e[5].phase, Platform::TouchPhase::Moved);
    EXPECT_EQ(e[6].name, "Canvas/Play");
    EXPECT_EQ(e[7].name, "Player");
    EXPECT_EQ(e[7].message, "SetSpeed");
    EXPECT_EQ(std::get<float>(e[7].arg), 2.5f);
    EXPECT_EQ(e[8].name, "Demo");
    EXPECT_EQ(e[9].verb, ScriptVerb::Quit);
    EXPECT_TRUE(s.hasQuit());
}

TEST(InputScript, SendArgumentIsAnIntAFloatAWordOrAQuotedString) {
    const auto s = ParseInputScript(
        "0 send A Op 3\n"
        "0 send A Op -3.0\n"
        "0 send A Op word\n"
        "0 send A Op \"two words # not a comment\"\n"
        "0 send A Op\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(std::get<int>(s.events[0].arg), 3);
    EXPECT_EQ(std::get<float>(s.events[1].arg), -3.0f);
    EXPECT_EQ(std::get<std::string>(s.events[2].arg), "word");
    EXPECT_EQ(std::get<std::string>(s.events[3].arg), "two words # not a comment");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.events[4].arg));
}

TEST(InputScript, EventsComeOutInTimeOrderKeepingTheOrderOfEqualTimes) {
    const auto s = ParseInputScript("2 quit\n1 key A down\n1 key A up\n0 load Demo\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].verb, ScriptVerb::Load);
    EXPECT_TRUE(s.events[1].down);
    EXPECT_FALSE(s.events[2].down);
    EXPECT_EQ(s.events[3].verb, ScriptVerb::Quit);
}

TEST(InputScript, AByteOrderMarkAndWindowsLineEndsAreNoTrouble) {
    const auto s = ParseInputScript("\xEF\xBB\xBF" "0.5 key A down\r\n1 quit\r\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].time, 0.5);
    EXPECT_EQ(s.events[1].verb, ScriptVerb::Quit);
}

struct BadLine {
    const char* line;
    const char* error;
};

void PrintTo(const BadLine& b, std::ostream* os) { *os << '"' << b.line << '"'; }

class InputScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, TheFirstBadLineByNumber) {
    const std::string text = "0 key Space down\n" + std::string(GetParam().line) + "\n5 quit\n";
    const auto s = ParseInputScript(text);
    EXPECT_EQ(s.error, GetParam().error);
    EXPECT_TRUE(s.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptRejects,
    ::testing::Values(
        BadLine{"soon key Space down", "line 2: expected a time in seconds >= 0, got \"soon\""},
        BadLine{"-1 quit", "line 2: expected a time in seconds >= 0, got \"-1\""},
        BadLine{"nan quit", "line 2: expected a time in seconds >= 0, got \"nan\""},
        BadLine{"1", "line 2: expected a verb after the time"},
        BadLine{"1 jump", "line 2: unknown verb \"jump\""},
        BadLine{"1 key Hyper down", "line 2: unknown key \"Hyper\""},
        BadLine{"1 key Space", "line 2: expected `key NAME down|up`"},
        BadLine{"1 button Fire1 pressed", "line 2: expected `button NAME down|up`"},
        BadLine{"1 axis Horizontal 2", "line 2: axis value must be a number in -1..1"},
        BadLine{"1 pointer 10", "line 2: expected `pointer X Y`"},
        BadLine{"1 mouse 4 down", "line 2: expected `mouse BUTTON down|up`"},
        BadLine{"1 touch -1 began 0 0", "line 2: expected `touch ID began|moved|ended X Y`"},
        BadLine{"1 touch 0 hover 0 0", "line 2: expected `touch ID began|moved|ended X Y`"},
        BadLine{"1 click", "line 2: expected `click PATH`"},
        BadLine{"1 send Player", "line 2: expected `send TAG MESSAGE [ARG]`"},
        BadLine{"1 send Player Op 1 2", "line 2: expected `send TAG MESSAGE [ARG]`"},
        BadLine{"1 send Player Op \"open", "line 2: unterminated quoted string"},
        BadLine{"1 load", "line 2: expected `load SCENE`"},
        BadLine{"1 quit now", "line 2: expected `quit`"}));

}  // namespace
