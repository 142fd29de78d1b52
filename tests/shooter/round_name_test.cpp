/*
 * Checks that a round name has one keyword translated, chosen by a fixed order and not by its
 * place in the name, through a look-up function passed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "shooter/round_name.h"

namespace {

// Returns an unknown phrase unchanged, so a wrongly chosen keyword shows up as untranslated text.
std::string Chinese(const std::string& phrase) {
    if (phrase == "ROUND") return "回合";
    if (phrase == "FAST") return "快速";
    if (phrase == "HORDE") return "成群";
    if (phrase == "FINAL") return "最终";
    return phrase;
}

TEST(RoundName, ReplacesOnlyTheFirstKeywordInItsOrderEveryTimeItOccurs) {
    struct Case {
        const char* name;
        const char* announced;
    };
    const Case cases[] = {
        {"ROUND 3", "回合 3"},
        {"FAST ROUND", "FAST 回合"},      // "ROUND" is tested first; FAST stays
        {"HORDE", "成群"},
        {"FINAL FINAL", "最终 最终"},     // every occurrence of the one keyword
        {"BOSS 2", "BOSS 2"},             // no keyword: unchanged
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Vexmoor::LocalizeRoundName(c.name, Chinese), c.announced) << c.name;
}

}  // namespace
