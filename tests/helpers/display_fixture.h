// A fixture for tests that draw: an engine with its standard services and a small window with
// the OpenGL renderer (the tests run under xvfb-run), a frame stepped and read back through the
// screenshot path (kept at $POCKET_KEEP_FRAME when set, to look at), and pixel counts over parts
// of it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "helpers/temp_folder.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/standard_systems.h"

namespace TestSupport {

class DisplayFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 240;

    DisplayFixture() {
        Platform::Log::SetEcho(false);
        Platform::Log::Clear();
        Platform::InstallStandardSystems(engine, {.headless = true});
        Platform::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        // On a loaded machine the X server now and then turns a window down (SDL then falls back
        // to its offscreen driver); the next try gets one.
        for (int attempt = 0; attempt < 3 && !desktop; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            desktop = Platform::SdlDesktop::Open(engine, options, error);
        }
    }
    ~DisplayFixture() override { Platform::Log::SetEcho(true); }

    void SetUp() override { ASSERT_TRUE(desktop) << error; }

    Platform::World& world() { return engine.world(); }

    // Steps `frames` frames (events handled first) and returns the last one as drawn.
    std::unique_ptr<Platform::Texture> Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            desktop->PumpEvents();
            engine.Step(1.0f / 60);
        }
        const std::string file = std::getenv("POCKET_KEEP_FRAME") ? std::getenv("POCKET_KEEP_FRAME") : temp.File("frame.png");
        std::string captureError;
        EXPECT_TRUE(desktop->Capture(file, 1, captureError)) << captureError;
        auto frame = Platform::Texture::ReadFile(file, captureError);
        EXPECT_TRUE(frame) << captureError;
        return frame;
    }

    // Pixels of `frame` inside the rectangle (x, y from the lower left) that satisfy `test`.
    static int Count(const Platform::Texture& frame, Platform::Rect area, const std::function<bool(Platform::Color)>& test) {
        int n = 0;
        for (int y = int(area.y); y < int(area.y + area.height); ++y)
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                if (test(frame.GetPixel(x, y))) ++n;
        return n;
    }

    Platform::Engine engine;
    TempFolder temp;
    std::string error;
    std::unique_ptr<Platform::SdlDesktop> desktop;
};

}  // namespace TestSupport
