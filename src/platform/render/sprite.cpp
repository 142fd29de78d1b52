#include "platform/render/sprite.h"

#include <memory>

#include "platform/render/asset_library.h"
#include "platform/render/texture.h"

namespace Platform {

Sprite* Sprite::Create(std::string_view name, Texture* texture, Rect rect, Vec2 pivot) {
    auto& library = AssetLibrary<Sprite>::Instance();
    const std::string key = "code:" + std::string(name);
    if (Sprite* s = library.Find(key)) return s;
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(name);
    sprite->texture = texture;
    if ((rect.width <= 0 || rect.height <= 0) && texture) rect = {0, 0, float(texture->width()), float(texture->height())};
    sprite->rect = rect;
    sprite->pivot = pivot;
    return library.Add(key, std::move(sprite));
}

Sprite* Sprite::Load(std::string_view path, std::string* error) {
    auto& library = AssetLibrary<Sprite>::Instance();
    const std::string key = "file:" + std::string(path);
    if (Sprite* s = library.Find(key)) return s;
    Texture* texture = Texture::Load(path, error);
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->name = texture->name;
    sprite->texture = texture;
    sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
    return library.Add(key, std::move(sprite));
}

Vec2 Sprite::worldSize() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {rect.width / ppu, rect.height / ppu};
}

Vec2 Sprite::uvMin() const {
    if (!texture) return {0, 0};
    return {rect.x / float(texture->width()), rect.y / float(texture->height())};
}

Vec2 Sprite::uvMax() const {
    if (!texture) return {1, 1};
    return {(rect.x + rect.width) / float(texture->width()), (rect.y + rect.height) / float(texture->height())};
}

}  // namespace Platform
