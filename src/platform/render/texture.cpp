/*
 * Keeps an image as RGBA bytes in memory, with the counters a backend needs to notice change.
 * Whatever rewrites pixels ends by raising the revision, and the destructor hands the id to the
 * one hook shared by the whole process. Storage starts at the top row, while GetPixel and SetPixel
 * count y from the bottom.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/resources/system_files.h"

namespace Platform {
namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
Texture::ReleaseHook g_releaseHook = nullptr;
void* g_releaseUser = nullptr;

// Clamping first keeps the result within a byte, and adding 0.5 rounds to nearest: 0.5 becomes
// 128, not 127.
std::uint8_t ToByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(std::string name_, int width, int height, Color fill) : id_(g_nextTextureId++) {
    name = std::move(name_);
    Reset(width, height, fill);
}

Texture::~Texture() {
    if (g_releaseHook) g_releaseHook(g_releaseUser, id_);
}

void Texture::SetReleaseHook(ReleaseHook hook, void* user) {
    g_releaseHook = hook;
    g_releaseUser = user;
}

void Texture::Reset(int width, int height, Color fill) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
    ++revision_;
}

std::unique_ptr<Texture> Texture::ReadFile(const std::filesystem::path& file, std::string& error) {
    DecodedImage image;
    if (!DecodeImageFile(file, image, error)) return nullptr;
    auto texture = std::make_unique<Texture>(file.stem().string(), image.width, image.height);
    texture->SetPixels(image.rgba.data());
    return texture;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Flips y to the stored row: in a 10 × 4 texture, pixel (2, 0) lies in row 3, at byte (3 * 10
    // + 2) * 4 = 128.
    const std::uint8_t* p = &pixels_[(std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++revision_;
}

// The caller must supply width × height × 4 bytes, since the count copied comes from this texture.
void Texture::SetPixels(const std::uint8_t* rgba) {
    std::memcpy(pixels_.data(), rgba, pixels_.size());
    ++revision_;
}

}  // namespace Platform
