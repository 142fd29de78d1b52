/*
 * Runs the built binary in its windowed mode as a child process and judges it from outside, by
 * exit status, error text and the picture it writes. The successful runs keep their picture and
 * data in a temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"
#include "platform/render/texture.h"

namespace {
using TestSupport::RunProcess;

TEST(DesktopAppTest, AScreenshotRunDrawsTheSceneAndWritesItsLastFrame) {
    TestSupport::TempFolder folder;
    const std::string file = folder.File("demo.png");
    const auto r = RunProcess(POCKET_BINARY, {"--scene", "Demo", "--screenshot", file, "--seconds", "0.2",
                                              "--screenshot-scale", "0.5", "--data-dir", folder.File("data")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string error;
    auto frame = Platform::Texture::ReadFile(file, error);
    ASSERT_TRUE(frame) << error;
    // The picture is taken at --screenshot-scale 0.5, so 640x360 stands for a view of 1280x720.
    EXPECT_EQ(frame->width(), 640);
    EXPECT_EQ(frame->height(), 360);
    int red = 0;
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x) {
            const Platform::Color c = frame->GetPixel(x, y);
            // The condition adds 0 or 1. A pixel of (0.8, 0.2, 0.2) counts, while a white one
            // fails on its green.
            red += c.r > 0.6f && c.g < 0.4f && c.b < 0.4f;
        }
    // Out of 640 x 360 = 230400 pixels a little over 200 are enough, so the test does not hang on
    // the cube's exact size or angle.
    EXPECT_GT(red, 200) << "the demo's red cube";
}

TEST(DesktopAppTest, AWindowWithoutASoundDeviceSaysSoInOneLineAndRuns) {
    TestSupport::TempFolder folder;
    // A device name that exists nowhere makes the sound library fail here as on a machine
    // without sound, and write its own error lines while it does.
    const auto r = RunProcess(POCKET_BINARY,
                              {"--scene", "Demo", "--screenshot", folder.File("demo.png"), "--seconds", "0.1", "--data-dir",
                               folder.File("data")},
                              {"SDL_AUDIODRIVER=alsa", "AUDIODEV=pocket_no_such_device"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Counting newlines shows that the sound library's own error lines are kept from the user and
    // only the program's one line is left.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("sound is off"), std::string::npos) << r.err;
}

TEST(DesktopAppTest, BadRequestsGiveOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--scene", "NoSuchScene"}, "unknown scene \"NoSuchScene\""},
        {{"--scene", "Demo", "--screenshot", "/nonexistent-folder/shot.png", "--frames", "1"}, "/nonexistent-folder/shot.png"},
        // A name that is no plain file is left alone (never replaced by the picture).
        {{"--scene", "Demo", "--screenshot", "/dev/full", "--frames", "1"}, "cannot write the screenshot \"/dev/full\""},
        {{"--scene", "Demo", "--query", "Cube/DemoSpinner.turns"}, "--query works only with --headless"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
    };
    for (const Case& c : cases) {
        const auto r = RunProcess(POCKET_BINARY, c.args);
        // The expected text doubles as the failure message, since the cases have no names.
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

}  // namespace
