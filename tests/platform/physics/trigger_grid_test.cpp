#include "platform/physics/trigger_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/core/random.h"

using namespace Platform;

namespace {

using Pairs = std::vector<TriggerGrid::Pair>;

Pairs BruteForce(const std::vector<Bounds>& bounds, const std::vector<unsigned char>& trigger) {
    Pairs pairs;
    for (std::uint32_t i = 0; i < bounds.size(); ++i)
        for (std::uint32_t j = i + 1; j < bounds.size(); ++j)
            if ((trigger[i] || trigger[j]) && bounds[i].Finite() && bounds[j].Finite() && bounds[i].Overlaps(bounds[j]))
                pairs.push_back({i, j});
    return pairs;
}

TEST(TriggerGridTest, FindsEveryOverlappingPairOnceWhateverTheSizesAndSkipsBadBounds) {
    // A square field (cells numbered row by row) and a long thin road (cells hashed), each with
    // volumes far larger than the grid's cells lying across many of them.
    const struct {
        const char* layout;
        float halfX, halfZ;
    } layouts[] = {{"square", 20, 20}, {"road", 1, 12000}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.layout);
        Random::Seed(3);
        std::vector<Bounds> bounds;
        std::vector<unsigned char> trigger;
        for (int i = 0; i < 600; ++i) {
            const Vec3 c{Random::Range(-layout.halfX, layout.halfX), Random::Range(-2.0f, 2.0f),
                         Random::Range(-layout.halfZ, layout.halfZ)};
            // Mostly small volumes, some a few cells long, a few larger than the grid handles.
            const float size = i % 50 == 0 ? Random::Range(8.0f, 30.0f)
                               : i % 7 == 0 ? Random::Range(1.5f, 4.0f)
                                            : Random::Range(0.2f, 1.0f);
            const Vec3 half = i % 100 == 50 ? Vec3{0.5f, 0.5f, size * 200}  // along the road
                                            : Vec3{size / 2, Random::Range(0.1f, 0.5f), Random::Range(0.1f, 1.0f)};
            bounds.push_back({c - half, c + half});
            trigger.push_back(i % 3 != 0);
        }
        bounds[10].min.x = std::numeric_limits<float>::quiet_NaN();
        bounds[20].max = Vec3(std::numeric_limits<float>::infinity());
        bounds[30] = bounds[31];  // two volumes in the same place

        TriggerGrid grid;
        Pairs found;
        for (int round = 0; round < 2; ++round) {  // a second step on kept arrays finds the same
            found.clear();
            for (auto [a, b] : grid.FindPairs(bounds, trigger)) found.push_back(std::minmax(a, b));
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, BruteForce(bounds, trigger));
        }
        EXPECT_FALSE(found.empty());
    }
}

TEST(TriggerGridTest, FewerThanTwoVolumesFindNothing) {
    TriggerGrid grid;
    EXPECT_TRUE(grid.FindPairs({}, {}).empty());
    EXPECT_TRUE(grid.FindPairs({Bounds{Vec3(0), Vec3(1)}}, {1}).empty());
}

}  // namespace
