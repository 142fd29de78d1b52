// A shooter stage drawn in a window while the bot plays it.
#include <gtest/gtest.h>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"
#include "platform/render/texture.h"

namespace {

using TestSupport::RunProcess;

// Runs without --headless, because real pixels are needed. The fixed seed keeps the bot's game the
// same from run to run, so the colour counts below have a steady picture to work on.
TEST(StageDisplay, AScreenshotOfTheBotsGameShowsTheArenaAndTheDisplay) {
    TestSupport::TempFolder folder;
    const std::string file = folder.File("level1.png");
    const auto r = RunProcess(POCKET_BINARY, {"--scene", "Level1", "--screenshot", file, "--seconds", "5", "--autoplay",
                                              "--seed", "1", "--screenshot-scale", "0.5", "--data-dir", folder.File("data")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string error;
    auto frame = Platform::Texture::ReadFile(file, error);
    ASSERT_TRUE(frame) << error;
    int arena = 0, badge = 0;
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x) {
            // Each test adds 1 for a pixel whose channels all lie within its range, so lighting
            // may shift a colour a little without losing the pixel.
            const Platform::Color c = frame->GetPixel(x, y);
            arena += c.r > 0.4f && c.r < 0.7f && c.g > 0.3f && c.g < 0.55f && c.b > 0.25f && c.b < 0.5f;
            badge += c.r > 0.85f && c.g > 0.35f && c.g < 0.55f && c.b < 0.3f;
        }
    // The floor's share is taken from the real frame size and so holds at any scale: 640 by 360
    // needs more than 38400 floor pixels.
    const int pixels = frame->width() * frame->height();
    // The camera keeps the whole ring of posts in view, so the floor fills somewhat under a fifth.
    EXPECT_GT(arena, pixels / 6) << "the lit arena floor";
    EXPECT_GT(badge, 300) << "the orange round badge and the unit's ring";
}

// The refusal is told by exit status 2 together with the message, so a crash would not pass for
// it.
TEST(StageDisplay, TheBotPlaysInAWindowOnlyForAScreenshot) {
    const auto r = RunProcess(POCKET_BINARY, {"--scene", "Level1", "--autoplay", "--frames", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--autoplay works only with --headless"), std::string::npos) << r.err;
}

}  // namespace
