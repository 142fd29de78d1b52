// A fixture with a fresh engine, a fixed frame step and a quiet, cleared debug log.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Platform::Log::SetEcho(false);
        Platform::Log::Clear();
    }
    ~EngineFixture() override { Platform::Log::SetEcho(true); }

    Platform::World& world() { return engine.world(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Steps whole frames until `seconds` of unscaled time have passed.
    void Seconds(float seconds, float dt = 1.0f / 60) { Frames(int(seconds / dt + 0.5f), dt); }

    Platform::Engine engine;
};

}  // namespace TestSupport
