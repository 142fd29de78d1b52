/*
 * Checks a table that hands out slots as handles of index and generation, and reuses freed slots
 * without letting old handles reach the new contents. Each case is a named function that gets its
 * own new table, and one parameterized test runs them all. Releasing goes either by bare index or
 * by full handle, and the cases use both.
 */
#include "platform/core/slot_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Platform {
namespace {

using Table = SlotTable<std::string>;

// Sorts a copy, so that tests can compare the live slots without relying on the order of the list.
std::vector<std::uint32_t> SortedLive(const Table& t) {
    std::vector<std::uint32_t> live(t.live().begin(), t.live().end());
    std::sort(live.begin(), live.end());
    return live;
}

struct SlotCase {
    const char* what;
    std::function<void(Table&)> check;
};

// GoogleTest picks this up by its name and prints the case's description for the parameter.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class SlotTableCase : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTableCase, Holds) {
    // The 7 is the first generation, which the first case expects back; a value other than 0 or 1
    // shows that it is really used.
    Table table(7);
    GetParam().check(table);
}

INSTANTIATE_TEST_SUITE_P(
    SlotTableTest, SlotTableCase,
    ::testing::Values(
        SlotCase{"a new slot is live, never index 0, and starts at the table's first generation",
                 [](Table& t) {
                     const SlotHandle h = t.Acquire();
                     EXPECT_EQ(h.index, 1u);
                     EXPECT_EQ(h.generation, 7u);
                     EXPECT_TRUE(t.Contains(h));
                     // A default handle must match no slot, which is why index 0 is never given
                     // out.
                     EXPECT_FALSE(t.Contains(SlotHandle{}));
                     EXPECT_EQ(t.Find(SlotHandle{}), nullptr);
                 }},
        SlotCase{"a freed slot is reused, last freed first, under a new generation",
                 [](Table& t) {
                     const SlotHandle a = t.Acquire(), b = t.Acquire();
                     // Freed in the order a, b, so the slots come back as b, then a.
                     t.Release(a.index);
                     t.Release(b.index);
                     const SlotHandle again = t.Acquire();
                     EXPECT_EQ(again.index, b.index);
                     EXPECT_NE(again.generation, b.generation);
                     EXPECT_EQ(t.Acquire().index, a.index);
                     // Two slots in use plus the unused index 0 make 3; reuse has not grown the
                     // table.
                     EXPECT_EQ(t.capacity(), 3u);
                 }},
        SlotCase{"a stale handle finds nothing, and releasing it leaves the new owner alone",
                 [](Table& t) {
                     const SlotHandle old = t.Acquire();
                     t[old.index] = "old";
                     t.Release(old);
                     const SlotHandle now = t.Acquire();
                     t[now.index] = "now";
                     EXPECT_EQ(t.Find(old), nullptr);
                     // The slot has a new owner by now, so the generation in `old` no longer
                     // matches and the call must do nothing. Releasing by bare index would have no
                     // generation to compare.
                     t.Release(old);
                     ASSERT_NE(t.Find(now), nullptr);
                     EXPECT_EQ(*t.Find(now), "now");
                     EXPECT_EQ(t.size(), 1u);
                 }},
        SlotCase{"a released slot keeps its value for the next user to reuse",
                 [](Table& t) {
                     const SlotHandle h = t.Acquire();
                     t[h.index] = "kept storage";
                     t.Release(h.index);
                     // The string is not cleared on release, so its storage can be reused. Whoever
                     // acquires a slot must therefore set the value before relying on it.
                     EXPECT_EQ(t[t.Acquire().index], "kept storage");
                 }},
        SlotCase{"growth keeps every handle and value, and the live list holds exactly the live slots",
                 [](Table& t) {
                     std::vector<SlotHandle> handles;
                     for (int i = 0; i < 1000; ++i) {
                         handles.push_back(t.Acquire());
                         t[handles.back().index] = std::to_string(i);
                     }
                     // Frees the even positions, which leaves the 500 odd ones live, scattered
                     // between freed slots.
                     for (int i = 0; i < 1000; i += 2) t.Release(handles[std::size_t(i)]);
                     std::vector<std::uint32_t> expected;
                     for (int i = 1; i < 1000; i += 2) {
                         ASSERT_NE(t.Find(handles[std::size_t(i)]), nullptr);
                         EXPECT_EQ(*t.Find(handles[std::size_t(i)]), std::to_string(i));
                         expected.push_back(handles[std::size_t(i)].index);
                     }
                     // `expected` was filled in order of acquiring, so this also needs a new table
                     // to give out rising indices.
                     EXPECT_EQ(SortedLive(t), expected);
                     EXPECT_EQ(t.size(), 500u);
                 }},
        SlotCase{"a generation that wraps around skips 0",
                 [](Table& t) {
                     // Uses a table of its own, because the one passed in starts at 7. From the
                     // highest 32-bit value the next generation would be 0, so it must move on to
                     // 1.
                     Table wrapping(0xffffffffu);
                     const SlotHandle h = wrapping.Acquire();
                     EXPECT_EQ(h.generation, 0xffffffffu);
                     wrapping.Release(h.index);
                     EXPECT_EQ(wrapping.Acquire().generation, 1u);
                     (void)t;
                 }}));

}  // namespace
}  // namespace Platform
