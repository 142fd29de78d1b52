/*
 * Turns a sprite's pixel rectangle into what drawing needs, its size in world units and its
 * texture coordinates. Both go through pixelRect, so an empty rectangle stands for the whole
 * texture in either result.
 */
#include "platform/render/sprite.h"

namespace Platform {

std::unique_ptr<Sprite> Sprite::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<Texture> texture = Texture::ReadFile(file, error);
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->name = texture->name;
    // Taken before the move below, which leaves the local pointer null.
    sprite->texture = texture.get();
    sprite->ownTexture_ = std::move(texture);
    return sprite;
}

Rect Sprite::pixelRect() const {
    if ((rect.width > 0 && rect.height > 0) || !texture) return rect;
    return {0, 0, float(texture->width()), float(texture->height())};
}

Vec2 Sprite::worldSize() const {
    // Zero or less falls back to 100: a 200 × 50 rectangle is then 2 × 0.5 units.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    const Rect r = pixelRect();
    return {r.width / ppu, r.height / ppu};
}

Vec2 Sprite::uvMin() const {
    if (!texture) return {0, 0};
    const Rect r = pixelRect();
    return {r.x / float(texture->width()), r.y / float(texture->height())};
}

Vec2 Sprite::uvMax() const {
    if (!texture) return {1, 1};
    const Rect r = pixelRect();
    return {(r.x + r.width) / float(texture->width()), (r.y + r.height) / float(texture->height())};
}

}  // namespace Platform
