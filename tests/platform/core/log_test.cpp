#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

using namespace Platform;

namespace {

TEST(Log, LinesCarryingOutsideTextStayOneSafeLine) {
    Log::SetEcho(false);
    struct Case {
        std::string text;
        std::string kept;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"two\nlines\r\tand\x1b[2J a bell\x07 and \x7f", "two\\nlines\\r\\tand\\x1b[2J a bell\\x07 and \\x7f"},
        {"UTF-8 stays: 第一关", "UTF-8 stays: 第一关"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        Log::Warning(c.text);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0].text, c.kept);
    }

    // A line beyond the bound is cut on a character boundary, saying how much was left out.
    Log::Clear();
    // The text is 1 + kMaxLineBytes + 3 bytes long, the last character taking three. Keeping
    // kMaxLineBytes leaves one 'a' and that character: 4 bytes.
    Log::Error("x" + std::string(Log::kMaxLineBytes, 'a') + "第");
    const std::string& cut = Log::Lines()[0].text;
    EXPECT_EQ(cut, "x" + std::string(Log::kMaxLineBytes - 1, 'a') + "... (4 more bytes)");
    Log::SetEcho(true);
}

// Developers' lines (the ads manager's placement reports) are kept and printed with --print-log,
// but a player's terminal never sees them.
TEST(Log, DebugLinesAreKeptButNeverEchoedToStandardError) {
    Log::Clear();
    Log::SetEcho(true);
    testing::internal::CaptureStderr();
    Log::Debug("placementId = video");
    Log::Warning("a warning");
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed, "warning: a warning\n");
    EXPECT_TRUE(Log::Contains(LogLevel::Debug, "placementId = video"));
    Log::Clear();
}

}  // namespace
