/*
 * Pins down the text format of input scripts through ParseInputScript, which turns a whole text
 * into one result. Events stamped in seconds and events stamped with a frame number land in
 * separate lists, and a recording adds its run settings, stored settings and frame steps. A bad
 * line fills the error text and leaves no timed events. The tests that index into a list first
 * assert its size, since a failed parse would leave nothing to index.
 */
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
    // The word right is turned into button number 1. A touch keeps its ID in the same field.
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
    // std::get throws when the variant holds another type, so these lines check the type along
    // with the value. 3 is an int, while -3.0 is a float because it is written with a point,
    // though its value is whole.
    EXPECT_EQ(std::get<int>(s.events[0].arg), 3);
    EXPECT_EQ(std::get<float>(s.events[1].arg), -3.0f);
    EXPECT_EQ(std::get<std::string>(s.events[2].arg), "word");
    EXPECT_EQ(std::get<std::string>(s.events[3].arg), "two words # not a comment");
    // monostate marks a message sent with no argument, which stays distinct from one sent with 0
    // or an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s.events[4].arg));
}

TEST(InputScript, EventsComeOutInTimeOrderKeepingTheOrderOfEqualTimes) {
    const auto s = ParseInputScript("2 quit\n1 key A down\n1 key A up\n0 load Demo\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].verb, ScriptVerb::Load);
    // Both key lines are due at 1 second. A sort that did not keep equal times in file order could
    // put the release before the press and leave the key held.
    EXPECT_TRUE(s.events[1].down);
    EXPECT_FALSE(s.events[2].down);
    EXPECT_EQ(s.events[3].verb, ScriptVerb::Quit);
}

TEST(InputScript, AByteOrderMarkAndWindowsLineEndsAreNoTrouble) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: joined up, \xBF and the 0 of "0.5" would be read as one escape. Left in the text,
    // the mark would spoil the first time, and a carriage return would cling to the last word of
    // each line.
    const auto s = ParseInputScript(
        "\xEF\xBB\xBF"
        "0.5 key A down\r\n1 quit\r\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].time, 0.5);
    EXPECT_EQ(s.events[1].verb, ScriptVerb::Quit);
}

TEST(InputScript, ReadsTheDeviceVerbsARecordingWrites) {
    // An @ stamp is a frame number and a bare one is seconds. The six stamped lines go to framed,
    // and only the quit goes to events.
    const auto s = ParseInputScript(
        "@2 scroll -1.5\n"
        "@1 finger 2 canceled 3 4\n"
        "@2 pad DpadLeft down\n"
        "@3 stick 0.25 -1\n"
        "@3 release\n"
        "@4 screen 640 480\n"
        "0.5 quit\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.framed.size(), 6u);
    ASSERT_EQ(s.events.size(), 1u);
    const auto& e = s.framed;
    // In frame order, equal frames in file order.
    EXPECT_EQ(e[0].verb, ScriptVerb::Finger);
    EXPECT_EQ(e[0].phase, Platform::TouchPhase::Canceled);
    EXPECT_EQ(e[0].frame, 1);
    // The scroll is first in the file but belongs to frame 2, so the finger of frame 1 comes
    // before it. The pad line, also of frame 2, follows it as in the file.
    EXPECT_EQ(e[1].verb, ScriptVerb::Scroll);
    EXPECT_EQ(e[1].value, -1.5f);
    EXPECT_EQ(e[2].padButton, Platform::PadButton::DpadLeft);
    EXPECT_TRUE(e[2].down);
    // The stick's two values share the position field with the screen size and the pointer, so
    // what position means depends on the verb.
    EXPECT_EQ(e[3].position, Platform::Vec2(0.25f, -1));
    EXPECT_EQ(e[4].verb, ScriptVerb::Release);
    EXPECT_EQ(e[5].position, Platform::Vec2(640, 480));
    EXPECT_TRUE(s.hasQuit());
}

TEST(InputScript, ARecordingCarriesItsRunSettingsStartSettingsAndSteps) {
    const auto s = ParseInputScript(
        "record scene=Level1 seed=4 device=phone screen=800x600 physics-dt=0.01 param=open=shop\n"
        "settings [[\"Money\",\"int\",\"12\"],[\"Who # not a "
        "comment\",\"string\",\"\\\"quoted\\\"\"]]\n"
        "@1 dt 0.016 2\n"
        "@3 dt 0.016 1\n"
        "@4 dt 0.033 1\n"
        "end 4\n");
    ASSERT_EQ(s.error, "");
    ASSERT_TRUE(s.recording);
    EXPECT_EQ(s.recording->scene, "Level1");
    EXPECT_EQ(s.recording->seed, 4u);
    EXPECT_EQ(s.recording->device, "phone");
    EXPECT_EQ(s.recording->screenWidth, 800);
    EXPECT_EQ(s.recording->physicsDt, 0.01f);
    // Only the first equals sign separates the key from its value, so the parameter arrives as the
    // whole text open=shop.
    EXPECT_EQ(s.recording->params, std::vector<std::string>{"open=shop"});
    ASSERT_TRUE(s.settings);
    ASSERT_EQ(s.settings->size(), 2u);
    // The settings line is JSON, so a # inside one of its strings does not start a comment, and
    // the escaped quotes come out as plain ones.
    EXPECT_EQ((*s.settings)[1].key, "Who # not a comment");
    EXPECT_EQ((*s.settings)[1].value, "\"quoted\"");
    // Runs of the same step join.
    ASSERT_EQ(s.steps.size(), 2u);
    // The first step line covers frames 1 and 2 and the next one frame 3 with the same 0.016,
    // which makes one run of 3. Frame 4 has another length and starts a second run, so the total
    // is 3 + 1 = 4, the number on the end line.
    EXPECT_EQ(s.steps[0].count, 3);
    EXPECT_EQ(s.steps[1].seconds, 0.033f);
    EXPECT_EQ(s.steppedFrames(), 4);
    EXPECT_FALSE(s.cutShort);
}

TEST(InputScript, ARecordingWithoutItsEndIsCutShortAndDropsAHalfLine) {
    // A recording that is whole except for its end line. Its one step line covers frames 1 to 5,
    // so the events added below are stamped with frame 6.
    const std::string start =
        "record scene=Demo seed=0 device=desktop screen=8x6 physics-dt=0.02\n@1 dt 0.02 5\n";
    struct Case {
        std::string text;
        std::size_t framed;
    };
    // A last line counts only if its newline was written. "@6 key A down" with a newline is kept,
    // while "@6 key A do" and "en" are taken as torn off and dropped without an error. None of
    // this touches the five frames already stepped.
    const Case cases[] = {
        {start, 0}, {start + "@6 key A down\n", 1}, {start + "@6 key A do", 0}, {start + "en", 0}};
    for (const Case& c : cases) {
        const auto s = ParseInputScript(c.text);
        EXPECT_EQ(s.error, "") << c.text;
        EXPECT_TRUE(s.cutShort) << c.text;
        EXPECT_EQ(s.framed.size(), c.framed) << c.text;
        EXPECT_EQ(s.steppedFrames(), 5) << c.text;
    }
    // A hand-written script need not end its last line.
    const auto plain = ParseInputScript("1 key A down");
    // There is no record line here, so a missing final newline is no sign of a lost ending and the
    // event is kept.
    EXPECT_EQ(plain.events.size(), 1u);
    EXPECT_FALSE(plain.cutShort);
}

struct BadLine {
    const char* line;
    const char* error;
};

void PrintTo(const BadLine& b, std::ostream* os) {
    *os << '"' << b.line << '"';
}

class InputScriptRejects : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRejects, TheFirstBadLineByNumber) {
    // The good lines on both sides have work to do. The first shows that events already read are
    // given up when a later line fails. It also puts an event before the "record" case, which is
    // what makes that line come too late.
    const std::string text = "0 key Space down\n" + std::string(GetParam().line) + "\n5 quit\n";
    const auto s = ParseInputScript(text);
    EXPECT_EQ(s.error, GetParam().error);
    EXPECT_TRUE(s.events.empty());
}

// nan needs a case of its own because it compares false with everything, so a test for "less than
// zero" would let it through. "@2 dt 0.02 5" is well formed by itself and fails only because no
// run of steps covers frame 1 before it.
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
        BadLine{"1 quit now", "line 2: expected `quit`"},
        BadLine{"@0 quit", "line 2: expected a frame number >= 1 after @, got \"@0\""},
        BadLine{"@x quit", "line 2: expected a frame number >= 1 after @, got \"@x\""},
        BadLine{"1 dt 0.02 5", "line 2: dt needs a frame stamp (`@FRAME dt SECONDS COUNT`)"},
        BadLine{"@1 dt 0 5",
                "line 2: expected `@FRAME dt SECONDS COUNT` with SECONDS in (0, 1] and COUNT >= 1"},
        BadLine{"@2 dt 0.02 5", "line 2: dt runs follow each other from frame 1: expected @1"},
        BadLine{"1 pad Z down", "line 2: unknown game pad button \"Z\""},
        BadLine{"1 stick 2 0", "line 2: stick values must be numbers in -1..1"},
        BadLine{"1 screen 0 10", "line 2: screen needs a width and a height in pixels > 0"},
        BadLine{"1 finger 0 hover 0 0",
                "line 2: expected `finger ID began|moved|stationary|ended|canceled X Y`"},
        BadLine{"end 3", "line 2: \"end\" lines belong to a recording, after its record line"},
        BadLine{"record scene=Demo", "line 2: the record line must come before every event"}));

}  // namespace
