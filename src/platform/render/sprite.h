// A picture cut from a texture: a rectangle of its pixels (origin at the texture's lower left;
// empty: the whole texture), a pivot inside that rectangle, and how many pixels make one world
// unit. Images of the user interface and sprite renderers draw sprites. Sprites are assets of
// the resource store; one read from an image file is the whole image and owns its texture:
//
//   Sprite* cn = Resources::Load<Sprite>("sprites/cn");   // assets/sprites/cn.png, named "cn"
//   Sprite& dot = Resources::Make<Sprite>("ui/Dot", [&](Sprite& s) { s.texture = white; });
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/resources/asset.h"
#include "platform/resources/resources.h"

namespace Platform {

class Sprite : public Asset {
public:
    Texture* texture = nullptr;
    Rect rect;                 // pixels of `texture`; empty: all of it
    Vec2 pivot{0.5f, 0.5f};    // 0..1 of the rectangle, from its lower left
    float pixelsPerUnit = 100;

    // The whole of an image file as a sprite named after the file; nullptr with `error` naming
    // the file when it cannot be read.
    static std::unique_ptr<Sprite> ReadFile(const std::filesystem::path& file, std::string& error);

    // The rectangle drawn, in the texture's pixels.
    Rect pixelRect() const;
    // Size in world units (the rectangle / pixelsPerUnit).
    Vec2 worldSize() const;
    // Texture coordinates of the rectangle's lower-left and upper-right corners (0..1, v up).
    Vec2 uvMin() const;
    Vec2 uvMax() const;

private:
    std::unique_ptr<Texture> ownTexture_;  // read with the sprite from its file
};

template <>
struct AssetFiles<Sprite> {
    static std::span<const char* const> Extensions() { return AssetFiles<Texture>::Extensions(); }
    static std::unique_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error) {
        return Sprite::ReadFile(file, error);
    }
};

}  // namespace Platform
