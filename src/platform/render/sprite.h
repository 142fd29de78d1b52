// A picture cut from a texture: a rectangle of its pixels (origin at the texture's lower left),
// a pivot inside that rectangle, and how many pixels make one world unit. Images of the user
// interface and sprite renderers draw sprites.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Platform {

class Texture;

class Sprite {
public:
    std::string name;
    Texture* texture = nullptr;
    Rect rect;                 // pixels of `texture`
    Vec2 pivot{0.5f, 0.5f};    // 0..1 of `rect`, from its lower left
    float pixelsPerUnit = 100;

    // The sprite made in code under `name`, cut from `texture` (the whole texture when `rect` is
    // empty); later calls for the same name give the same sprite.
    static Sprite* Create(std::string_view name, Texture* texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f});
    // The whole of an image file as a sprite named after the file ("sprites/cn.png" gives "cn").
    // nullptr on failure, with `error` naming the file.
    static Sprite* Load(std::string_view path, std::string* error = nullptr);

    // Size in world units (rect / pixelsPerUnit).
    Vec2 worldSize() const;
    // Texture coordinates of the rectangle's lower-left and upper-right corners (0..1, v up).
    Vec2 uvMin() const;
    Vec2 uvMax() const;
};

}  // namespace Platform
