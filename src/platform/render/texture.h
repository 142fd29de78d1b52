// Images the renderers draw: RGBA pixels held in memory (rows from the top), read from an image
// file with SDL2_image or made in code. Textures are assets of the resource store:
//
//   Texture* t = Resources::Load<Texture>("textures/Locked");   // assets/textures/Locked.png
//   Texture& w = Resources::Make<Texture>("fx/White", [](Texture& t) { t.Reset(4, 4, {1, 1, 1, 1}); });
//
// A renderer backend uploads a texture when it first draws it and again whenever its revision
// changes; dropping a texture tells the backend to free its copy.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/asset.h"
#include "platform/resources/resources.h"

namespace Platform {

enum class FilterMode { Point, Bilinear };

class Texture : public Asset {
public:
    FilterMode filterMode = FilterMode::Bilinear;

    Texture() : Texture("", 1, 1) {}  // one white pixel
    Texture(std::string name, int width, int height, Color fill = Color{});
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Reads an image file (PNG, JPEG) into a new texture named after the file's stem; nullptr
    // with `error` naming the file when it cannot be read.
    static std::unique_ptr<Texture> ReadFile(const std::filesystem::path& file, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels as RGBA bytes, `width` × `height`, rows from the top.
    const std::uint8_t* data() const { return pixels_.data(); }
    // A pixel; x from the left, y from the bottom (as sprite rectangles count).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // outside the texture: ignored
    // Replaces every pixel from RGBA bytes (rows from the top).
    void SetPixels(const std::uint8_t* rgba);
    // A new size (at least 1 × 1), every pixel `fill`.
    void Reset(int width, int height, Color fill);

    // A number no other texture has had in this process, and one that changes with the pixels.
    std::uint64_t id() const { return id_; }
    std::uint32_t revision() const { return revision_; }

    // The renderer backend hears of every texture dropped, so that it can free its copy.
    using ReleaseHook = void (*)(void* user, std::uint64_t textureId);
    static void SetReleaseHook(ReleaseHook hook, void* user);

private:
    int width_ = 1, height_ = 1;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint32_t revision_ = 1;
};

template <>
struct AssetFiles<Texture> {
    static std::span<const char* const> Extensions() {
        static constexpr std::array<const char*, 3> kExtensions{".png", ".jpg", ".jpeg"};
        return kExtensions;
    }
    static std::unique_ptr<Texture> Load(const std::filesystem::path& file, std::string& error) {
        return Texture::ReadFile(file, error);
    }
};

}  // namespace Platform
