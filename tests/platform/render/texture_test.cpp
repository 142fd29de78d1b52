#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {
using namespace Platform;

TEST(TextureTest, PixelsCountFromTheLowerLeftAndRowsAreStoredFromTheTop) {
    Texture t("T", 2, 2, {0, 0, 0, 1});
    const std::uint32_t before = t.revision();
    t.SetPixel(0, 1, {1, 0, 0, 1});  // upper left
    EXPECT_GT(t.revision(), before);
    EXPECT_EQ(t.data()[0], 255);
    EXPECT_EQ(t.GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.GetPixel(0, 0), (Color{0, 0, 0, 1}));
    t.SetPixel(5, 5, {1, 1, 1, 1});  // outside: ignored
}

TEST(TextureTest, LoadsAPngAndNamesTheSpriteAfterTheFile) {
    const auto dir = std::filesystem::temp_directory_path() / "pocket_texture_test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "cn.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);

    Sprite* sprite = Sprite::Load(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "cn");
    EXPECT_EQ(sprite->texture->width(), 4);
    EXPECT_EQ(sprite->texture->GetPixel(3, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(sprite->worldSize(), Vec2(0.04f, 0.02f));
    EXPECT_EQ(Sprite::Load(file), sprite);
    std::filesystem::remove_all(dir);
}

TEST(TextureTest, AMissingFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_EQ(Texture::Load("/nonexistent/dir/missing.png", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/dir/missing.png"), std::string::npos) << error;
}

}  // namespace
