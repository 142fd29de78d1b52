// Draws a sprite in its object's x-y plane (facing -z), sized by the sprite's pixels per unit and
// the object's scale, tinted by `color` times its material's colour. Sprites are blended by
// alpha and drawn with the transparent things.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace Platform {

class SpriteRenderer : public Renderer {
    POCKET_COMPONENT(SpriteRenderer)
public:
    Sprite* sprite = nullptr;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }

    static void Describe(ClassBuilder<SpriteRenderer>& b) {
        b.Field("sprite", &SpriteRenderer::sprite);
        b.Field("color", &SpriteRenderer::color);
        b.Field("flipX", &SpriteRenderer::flipX);
        b.Field("flipY", &SpriteRenderer::flipY);
        DescribeRenderer(b);
    }
};

}  // namespace Platform
