// Every registered scene weathers the message storm (see helpers/message_storm.h): a scene joins
// by being registered, with no edit here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "storm/message_storm.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"

namespace {

class MessageStorm : public ::testing::TestWithParam<std::string> {};

TEST_P(MessageStorm, NoOperationArgumentOrStoredValueBreaksTheScene) {
    // POCKET_STORM_ECHO=1 shows the scene's log lines (the soak script's --verbose).
    Platform::Log::SetEcho(std::getenv("POCKET_STORM_ECHO") != nullptr);
    const TestSupport::StormResult result =
        TestSupport::RunMessageStorm(GetParam(), TestSupport::StormOptionsFromEnvironment({}));
    Platform::Log::SetEcho(true);
    std::string problems;
    for (const std::string& p : result.problems) problems += p + "\n";
    EXPECT_TRUE(result.problems.empty()) << problems;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MessageStorm, ::testing::ValuesIn(Platform::SceneRegistry::Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
