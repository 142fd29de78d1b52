/*
 * Loads a scene by name and runs one frame of it.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"

TEST(Smoke, EngineRuns) {
    Platform::Engine engine;
    EXPECT_TRUE(engine.LoadSceneNow("Demo"));
    engine.Step(1.0f / 60);
}
