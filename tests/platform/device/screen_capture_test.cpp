/*
 * Checks that a capture fails with an error while no provider is set, and otherwise passes its
 * path and scale on unchanged.
 */
#include "platform/device/screen_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform {
namespace {

TEST(ScreenCaptureTest, ACaptureNeedsARendererAndASaneScale) {
    // The provider is static, so one left over from another test would spoil the first check.
    ASSERT_FALSE(ScreenCapture::HasProvider());
    CaptureResult none = ScreenCapture::CaptureScreenshot("/tmp/shot.png", 2);
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.error.find("no renderer"), std::string::npos);

    std::string seenPath;
    int seenScale = 0;
    ScreenCapture::SetProvider([&](const std::string& path, int scale) {
        seenPath = path;
        seenScale = scale;
        return CaptureResult{true, {}};
    });
    EXPECT_TRUE(ScreenCapture::CaptureScreenshot("/tmp/shot.png", 2).ok);
    EXPECT_EQ(seenPath, "/tmp/shot.png");
    EXPECT_EQ(seenScale, 2);
    // Valid scales run from 1 to kMaxScale; these lie just outside, plus a zero.
    for (int badScale : {0, -1, ScreenCapture::kMaxScale + 1})
        EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/tmp/a.png", badScale).ok);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("", 1).ok);
    // The provider refers to locals of this test, so it must not outlast them.
    ScreenCapture::SetProvider({});
}

}  // namespace
}  // namespace Platform
