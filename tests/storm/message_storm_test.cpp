// Every registered scene weathers the message storm (see helpers/message_storm.h): a scene joins
// by being registered, with no edit here.
//
// Each scene meets three storms of ten rounds of 1200 frames, as the soak script runs them, one per
// seed below (7003 found a kill count overflow and a pick from nothing that one storm of four
// short rounds missed); the whole storm takes a few minutes of a two-core machine. The soak script
// names one seed and its own rounds and frames instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "storm/message_storm.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"

namespace {

class MessageStorm : public ::testing::TestWithParam<std::string> {};

TEST_P(MessageStorm, NoOperationArgumentOrStoredValueBreaksTheScene) {
    // POCKET_STORM_ECHO=1 shows the scene's log lines (the soak script's --verbose).
    Platform::Log::SetEcho(std::getenv("POCKET_STORM_ECHO") != nullptr);
    std::vector<std::uint64_t> seeds{1, 7001, 7003};
    if (std::getenv("POCKET_STORM_SEED")) seeds = {0};  // the environment's seed
    for (const std::uint64_t seed : seeds) {
        TestSupport::StormOptions options;
        options.seed = seed;
        options.rounds = 10;
        options.framesPerRound = 1200;
        options.burstsPerRound = 1200 / 30;
        options = TestSupport::StormOptionsFromEnvironment(options);
        const TestSupport::StormResult result = TestSupport::RunMessageStorm(GetParam(), options);
        std::string problems;
        for (const std::string& p : result.problems) problems += p + "\n";
        EXPECT_TRUE(result.problems.empty()) << "seed " << options.seed << ":\n" << problems;
    }
    Platform::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MessageStorm, ::testing::ValuesIn(Platform::SceneRegistry::Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
