// Images the renderers draw: RGBA pixels held in memory (rows from the top), loaded from an
// image file with SDL2_image or made in code. A renderer backend uploads a texture when it first
// draws it and again whenever its revision changes; dropping a texture tells the backend to free
// its copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    Texture(std::string name, int width, int height, Color fill = Color{});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads an image file once (a path relative to the app's assets folder, or absolute); later
    // calls for the same path give the same texture. On failure: nullptr, and `error` names the file.
    static Texture* Load(std::string_view path, std::string* error = nullptr);
    // The texture made in code under `name` (created on first use with the given size and fill).
    static Texture* Create(std::string_view name, int width, int height, Color fill = Color{});
    // Reads an image file into a new texture not kept by the store (tests, screenshots).
    static std::unique_ptr<Texture> ReadFile(const std::string& file, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels as RGBA bytes, `width` × `height`, rows from the top.
    const std::uint8_t* data() const { return pixels_.data(); }
    // A pixel; x from the left, y from the bottom (as sprite rectangles count).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Replaces every pixel from RGBA bytes (rows from the top).
    void SetPixels(const std::uint8_t* rgba);

    // A number no other texture has had in this process, and one that changes with the pixels.
    std::uint64_t id() const { return id_; }
    std::uint32_t revision() const { return revision_; }

    // The renderer backend hears of every texture dropped, so that it can free its copy.
    using ReleaseHook = void (*)(void* user, std::uint64_t textureId);
    static void SetReleaseHook(ReleaseHook hook, void* user);

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint32_t revision_ = 1;
};

// The file an asset path names: absolute paths as they are, others under the assets folder.
std::string AssetFilePath(std::string_view path);

}  // namespace Platform
