/*
 * Checks the memory under components: first the pool's raw blocks, then real components created
 * through the world. Freed blocks up to 1024 bytes are handed out again in last-in, first-out
 * order, and Free has to be given the size that Allocate was.
 */
#include "platform/core/component_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "helpers/engine_fixture.h"
#include "platform/core/game_object.h"

using namespace Platform;

namespace {

bool Aligned(const void* p, std::size_t a) { return reinterpret_cast<std::uintptr_t>(p) % a == 0; }

TEST(ComponentPool, BlocksAreAlignedUsableAndReusedLastFreedFirst) {
    for (std::size_t size : {1u, 16u, 56u, 200u, 1024u, 5000u}) {
        std::vector<void*> blocks;
        for (int i = 0; i < 300; ++i) {  // past one chunk for the small sizes
            void* b = ComponentPool::Allocate(size);
            ASSERT_TRUE(Aligned(b, 16)) << size;
            // Writes the block to its full size, so that one too short or overlapping another has
            // a chance to show.
            std::memset(b, 0xAB, size);
            blocks.push_back(b);
        }
        void* last = blocks.back();
        ComponentPool::Free(last, size);
        void* again = ComponentPool::Allocate(size);
        if (size <= 1024) {
            EXPECT_EQ(again, last) << size;
        }
        // Above 1024 bytes the new block may be a different one, so the list must take it over or
        // the loop below would free the old block twice.
        blocks.back() = again;
        for (void* b : blocks) ComponentPool::Free(b, size);
    }
}

class Small : public Component {
    POCKET_COMPONENT(Small)
public:
    int value = 1;
    static void Describe(ClassBuilder<Small>& b) { b.Field("value", &Small::value); }
};

class Wide : public Component {
    POCKET_COMPONENT(Wide)
public:
    // Needs more than the 16-byte alignment checked for raw blocks above.
    alignas(64) float lanes[16] = {};
    static void Describe(ClassBuilder<Wide>&) {}
};

using ComponentMemoryTest = TestSupport::EngineFixture;

TEST_F(ComponentMemoryTest, ComponentsOfOneSizeSitSideBySideAndOverAlignedOnesKeepTheirAlignment) {
    std::vector<Small*> smalls;
    // Each component gets its own new object, yet neighbours must lie less than 128 bytes apart,
    // in either direction.
    for (int i = 0; i < 4; ++i) smalls.push_back(&world().CreateObject("o").AddComponent<Small>());
    // Objects made between them do not come between them.
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(std::abs(reinterpret_cast<const char*>(smalls[i]) - reinterpret_cast<const char*>(smalls[i - 1])),
                  128);
    Wide& wide = world().CreateObject("w").AddComponent<Wide>();
    EXPECT_TRUE(Aligned(&wide, 64));
    // A copy gets its memory while being cloned and not through AddComponent, so its alignment is
    // checked separately.
    GameObject& copy = world().Instantiate(wide.gameObject());
    EXPECT_TRUE(Aligned(copy.GetComponent<Wide>(), 64));
    world().Destroy(copy);
    Frames(1);
}

}  // namespace
