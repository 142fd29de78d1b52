/*
 * Checks pixel addressing in memory and the loading of images from disk into textures and sprites.
 * The file tests write PNGs into a temporary folder that the fixture makes the asset directory,
 * then load them by path without extension. That directory and the loaded assets are shared by the
 * whole process, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>

#include "helpers/temp_folder.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace {
using namespace Platform;

TEST(TextureTest, PixelsCountFromTheLowerLeftAndRowsAreStoredFromTheTop) {
    Texture t("T", 2, 2, {0, 0, 0, 1});
    const std::uint32_t before = t.revision();
    // With two rows, y = 1 is the upper one and is stored first, so its red value becomes byte 0
    // of the data.
    t.SetPixel(0, 1, {1, 0, 0, 1});  // upper left
    EXPECT_GT(t.revision(), before);
    EXPECT_EQ(t.data()[0], 255);
    EXPECT_EQ(t.GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.GetPixel(0, 0), (Color{0, 0, 0, 1}));
    t.SetPixel(5, 5, {1, 1, 1, 1});  // outside: ignored
}

class TextureFileTest : public ::testing::Test {
protected:
    TextureFileTest() { Resources::SetAssetDirectory(folder.path()); }
    ~TextureFileTest() override {
        // Drops the loaded assets so that the next test cannot get one from this folder; the echo
        // is restored here even if a test returns early.
        Resources::Clear();
        Resources::SetAssetDirectory({});
        Log::SetEcho(true);
    }
    // The ASSERT inside leaves only this helper when it fails, not the calling test.
    void WritePng(const std::string& name, int w, int h, SDL_Color c) {
        std::filesystem::create_directories(std::filesystem::path(folder.File(name)).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        ASSERT_EQ(IMG_SavePNG(s, folder.File(name).c_str()), 0);
        SDL_FreeSurface(s);
    }
    TestSupport::TempFolder folder;
};

TEST_F(TextureFileTest, ASpriteFromAPngIsTheWholeImageNamedAfterTheFile) {
    WritePng("sprites/cn.png", 4, 2, {0, 255, 0, 255});
    Sprite* sprite = Resources::Load<Sprite>("sprites/cn");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "cn");
    EXPECT_EQ(sprite->texture->width(), 4);
    // The far corner from (0, 0), which shows that the full 4 by 2 image was read.
    EXPECT_EQ(sprite->texture->GetPixel(3, 1), (Color{0, 1, 0, 1}));
    // 100 pixels make one world unit: 4 by 2 pixels give 0.04 by 0.02.
    EXPECT_EQ(sprite->worldSize(), Vec2(0.04f, 0.02f));
    EXPECT_EQ(sprite->uvMax(), Vec2(1, 1));
    EXPECT_EQ(Resources::Load<Sprite>("sprites/cn"), sprite);
}

TEST_F(TextureFileTest, AMissingOrBrokenImageIsAnErrorNamingTheFile) {
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(Resources::Load<Texture>("textures/missing"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "textures/missing"));
    std::string error;
    std::ofstream(folder.File("broken.png")) << "not an image";
    EXPECT_EQ(Texture::ReadFile(folder.File("broken.png"), error), nullptr);
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}

}  // namespace
