/*
 * Drives the on-screen console through the static Msg::Log and the fixture's frame stepping, then
 * compares the lines the console still tracks with the lines it shows. A test makes the console
 * before it logs, except where it checks that a log without one is dropped. The queue and the line
 * limit are static members of Msg, so they are read without the component, and a frame has to pass
 * before the limit takes its standing value.
 */
#include <gtest/gtest.h>

#include "helpers/ads_fixture.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace Platform;
using Shell::Msg;

class MsgTest : public TestSupport::AdsFixture {
protected:
    // The key is down for one frame and up for the next, so a call is one complete press and the
    // same key can be pressed again afterwards.
    void Press(KeyCode key) {
        input.FeedKey(key, true);
        Frames(1);
        input.FeedKey(key, false);
        Frames(1);
    }
    void LogNumbered(int from, int to) {
        for (int i = from; i <= to; ++i) Msg::Log("line " + std::to_string(i));
    }
};

TEST_F(MsgTest, TheLineLimitDropsTheOldestLineOnePerLog) {
    MakeConsole();
    Frames(1);  // the limit becomes maxLine (1500)
    LogNumbered(1, 1500);
    EXPECT_EQ(Msg::queue.size(), 1500u);
    LogNumbered(1501, 1501);
    Frames(1);
    const std::vector<std::string> lines = ConsoleLines();
    ASSERT_EQ(lines.size(), 1500u);
    EXPECT_EQ(lines.front(), "line 2");
    EXPECT_EQ(lines.back(), "line 1501");
}

TEST_F(MsgTest, ALowerLimitHoldsForOneFrameAndRemovesOneLinePerLog) {
    MakeConsole();
    Frames(1);
    LogNumbered(1, 100);
    // With a limit of 3 the count goes from 100 to 101 and back to 100: a log takes away one line,
    // however far the queue is above the limit. The next frame puts the limit back to 1500.
    Msg::Log("small", 3);
    EXPECT_EQ(Msg::queue.size(), 100u);
    EXPECT_EQ(Msg::maxShowNum, 3);
    Frames(1);
    EXPECT_EQ(Msg::maxShowNum, 1500);
    EXPECT_EQ(ConsoleLines().front(), "line 2");
}

TEST_F(MsgTest, CForgetsTheTrackedLinesWhichStayOnScreen) {
    MakeConsole();
    Frames(1);
    LogNumbered(1, 3);
    Press(KeyCode::C);
    EXPECT_TRUE(Msg::queue.empty());
    Msg::Log("after", 1);
    Msg::Log("after again", 1);
    Frames(1);
    EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"line 1", "line 2", "line 3", "after again"}));
}

TEST_F(MsgTest, FLogsTheTestLine) {
    MakeConsole();
    Press(KeyCode::F);
    const std::vector<std::string> lines = ConsoleLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 156u);
    EXPECT_EQ(lines[0].substr(0, 6), "asdasd");
}

TEST_F(MsgTest, BackQuoteFlipsTheFlagOnlySoOpenCloseThenLeavesTheViewAsItWas) {
    Msg& console = MakeConsole(true);
    Frames(1);
    ASSERT_TRUE(console.scrollViewObj->activeSelf());
    // The key leaves the flag false while the view still shows. The first OpenClose therefore
    // turns the flag true and shows a view that is already there; it takes the second to hide it.
    Press(KeyCode::BackQuote);
    EXPECT_FALSE(console.openDebug);
    EXPECT_TRUE(console.scrollViewObj->activeSelf());
    console.OpenClose();
    EXPECT_TRUE(console.openDebug);
    EXPECT_TRUE(console.scrollViewObj->activeSelf());
    console.OpenClose();
    EXPECT_FALSE(console.scrollViewObj->activeSelf());
}

TEST_F(MsgTest, AConsoleThatStartsClosedHidesItsView) {
    Msg& console = MakeConsole(false);
    Frames(1);
    EXPECT_FALSE(console.scrollViewObj->activeSelf());
}

TEST_F(MsgTest, LinesAreAsTallAsTheirDisplayWidthOverTwoAndAHalf) {
    struct Case {
        const char* text;
        int length;
    };
    // An ASCII character counts 1 and a Chinese one 2, so "a中b" is 1 + 2 + 1 = 4. Bytes that are
    // not valid UTF-8 count 1 apiece.
    const Case cases[] = {{"abc", 3}, {"中文字符", 8}, {"The ads finished.", 17}, {"a中b", 4}, {"", 0}, {"\xff\xfe", 2}};
    MakeConsole();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Msg::Text_Length(c.text), c.length);
        Msg::Log(c.text);
        EXPECT_FLOAT_EQ(Msg::queue.back()->GetComponent<RectTransform>()->rect().height, float(c.length) / 2.5f);
    }
    EXPECT_FLOAT_EQ(Msg::queue[2]->GetComponent<RectTransform>()->rect().height, 6.8f);
}

TEST_F(MsgTest, ProcessBreaksAfterEvery53rdCharacterNeverInsideOne) {
    EXPECT_EQ(Msg::Process(std::string(52, 'a')), std::string(52, 'a'));
    // 106 is twice 53, so a break follows the very last character too, while 52 characters get
    // none.
    EXPECT_EQ(Msg::Process(std::string(106, 'a')), std::string(53, 'a') + "\n" + std::string(53, 'a') + "\n");
    std::string wide;
    // This character takes three bytes in UTF-8. The break belongs after 53 characters, which is
    // byte 159, so counting bytes would fail here.
    for (int i = 0; i < 54; ++i) wide += "中";
    std::string expected;
    for (int i = 0; i < 53; ++i) expected += "中";
    EXPECT_EQ(Msg::Process(wide), expected + "\n中");
}

TEST_F(MsgTest, LogWithoutAConsoleIsDropped) {
    Msg::Log("nobody hears this");
    Msg::Log("nor this", true);
    EXPECT_TRUE(Platform::Log::Contains(LogLevel::Info, "nor this"));
    MakeConsole();
    EXPECT_TRUE(ConsoleLines().empty());
}

}  // namespace
