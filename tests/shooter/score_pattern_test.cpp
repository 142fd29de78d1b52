/*
 * Runs FormatScore over a table of values and patterns: the zeros set a least width, and a minus
 * sign comes on top of it, so -5 in "000" gives "-005".
 */
#include <gtest/gtest.h>

#include "shooter/score_pattern.h"

namespace {

TEST(ScorePattern, FillsDigitPositionsWithLeadingZerosAndShowsLongerNumbersWhole) {
    struct Case {
        long long value;
        const char* pattern;
        const char* shown;
    };
    const Case cases[] = {
        {42, "00000", "00042"},
        {123456, "00000", "123456"},
        {0, "00000", "00000"},
        {7, "", "7"},
        {7, "SCORE", "7"},            // no digit position: the plain number
        {42, "SCORE 0000", "SCORE 0042"},
        {12345, "SCORE 0000", "SCORE 12345"},
        {-5, "000", "-005"},
    };
    // The pattern and value go into the failure text, since the cases all share this line.
    for (const Case& c : cases) EXPECT_EQ(Vexmoor::FormatScore(c.value, c.pattern), c.shown) << c.pattern << " " << c.value;
}

}  // namespace
