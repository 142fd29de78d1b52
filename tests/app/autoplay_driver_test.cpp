/*
 * Checks that the autoplay driver picks a scene's bot by scene name, passes it the run's seed and
 * lets it feed input. The bot is registered by a namespace-scope object, so it is known before a
 * test starts. The factory gives the bot away, so its seed is read back through a static member.
 */
#include "app/autoplay_driver.h"

#include <gtest/gtest.h>

#include "helpers/engine_fixture.h"
#include "platform/input/input_system.h"

namespace {

// Holds "Fire1" from its first frame; remembers the seed it was made with.
class HoldFire : public Platform::AutoplayBot {
public:
    explicit HoldFire(std::uint64_t s) { lastSeed = s; }
    void BeforeFrame(Platform::Input& input, float) override { input.FeedButton("Fire1", true); }
    static inline std::uint64_t lastSeed = 0;
};

const Platform::AutoplayRegistration holdFire("AutoplayDriverTestScene", [](std::uint64_t seed) {
    return std::unique_ptr<Platform::AutoplayBot>(new HoldFire(seed));
});

using AutoplayDriverTest = TestSupport::EngineFixture;

TEST_F(AutoplayDriverTest, TheSceneBotFeedsInputAndASceneWithoutOneWarnsOnce) {
    Platform::Input& input = engine.AddSystem<Platform::InputSystem>().input();
    App::AutoplayDriver driver(true, 42);
    driver.Follow("AutoplayDriverTestScene");
    ASSERT_TRUE(driver.hasBot());
    EXPECT_EQ(HoldFire::lastSeed, 42u);
    driver.BeforeFrame(input, 0.1f);
    // The driver goes first, so that the frame begun here takes in the held button as newly
    // pressed.
    input.BeginFrame(0.1f);
    EXPECT_TRUE(Platform::Input::GetButtonDown("Fire1"));

    driver.Follow("SceneWithoutABot");
    EXPECT_FALSE(driver.hasBot());
    driver.Follow("AutoplayDriverTestScene");
    EXPECT_TRUE(driver.hasBot());
    driver.Follow("SceneWithoutABot");
    // Two visits to the scene, with another scene between them, still leave a single warning.
    EXPECT_EQ(Platform::Log::Count(Platform::LogLevel::Warning), 1);
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Warning, "SceneWithoutABot"));
}

TEST_F(AutoplayDriverTest, DoesNothingUnlessAskedFor) {
    App::AutoplayDriver driver(false, 1);
    driver.Follow("AutoplayDriverTestScene");
    EXPECT_FALSE(driver.hasBot());
    EXPECT_EQ(Platform::Log::Count(Platform::LogLevel::Warning), 0);
}

}  // namespace
