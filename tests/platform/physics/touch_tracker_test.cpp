// The touch tracker's sorts (by comparison when few, by radix when many) and its merge with the
// step before, against a plain reference: whatever the order the touches come in, the count and
// the width of the ids, the enters are exactly the pairs that did not touch in the step before,
// in key order (the lower id first).
#include "platform/physics/touch_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "helpers/engine_fixture.h"

using namespace Platform;

namespace {

using Key = std::pair<std::uint32_t, std::uint32_t>;  // lower id first

class TouchTrackerTest : public TestSupport::EngineFixture {};

TEST_F(TouchTrackerTest, EntersAreTheNewPairsInKeyOrderWhateverTheCountAndTheIds) {
    // A few objects stand for the colliders: collider id i belongs to object i % kObjects, and
    // the enters' objects are compared in order with the reference's.
    constexpr std::uint32_t kObjects = 97;
    std::vector<GameObject*> objects;
    for (std::uint32_t i = 0; i < kObjects; ++i) objects.push_back(&world().CreateObject("Collider"));
    const auto owner = [&](std::uint32_t id) { return objects[id % kObjects]; };

    const struct {
        const char* name;
        std::size_t touches;
        std::uint32_t highestId;
    } cases[] = {{"few", 100, 1000},
                 {"many, small ids", 3000, 2500},
                 {"many, wide ids", 5000, 1u << 21},
                 {"many, ids near the top", 4000, 0xFFFFFFF0u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(5);
        std::uniform_int_distribution<std::uint32_t> id(1, c.highestId);
        TouchTracker tracker;
        std::set<Key> before;
        for (int step = 0; step < 3; ++step) {
            // About half of the last step's pairs go on touching; new ones join; a few are
            // reported twice; all in random order and either way round.
            std::vector<Key> touches;
            for (const Key& k : before)
                if (random() % 2) touches.push_back(k);
            while (touches.size() < c.touches) {
                const std::uint32_t a = id(random), b = id(random);
                if (a != b) touches.push_back(std::minmax(a, b));
            }
            for (std::size_t i = 0; i < touches.size() / 50; ++i) touches.push_back(touches[i]);
            std::shuffle(touches.begin(), touches.end(), random);
            for (const Key& k : touches) {
                if (random() % 2)
                    tracker.Touch(k.first, owner(k.first), k.second, owner(k.second));
                else
                    tracker.Touch(k.second, owner(k.second), k.first, owner(k.first));
            }
            std::vector<TouchTracker::Enter> enters;
            tracker.EndStep(enters);

            const std::set<Key> now(touches.begin(), touches.end());
            std::vector<Key> expected;
            std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(expected));
            ASSERT_EQ(enters.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                ASSERT_EQ(enters[i].first.Get(), owner(expected[i].first)) << "enter " << i;
                ASSERT_EQ(enters[i].second.Get(), owner(expected[i].second)) << "enter " << i;
            }
            EXPECT_EQ(tracker.touching(), now.size());
            before = now;
        }
    }
}

}  // namespace
