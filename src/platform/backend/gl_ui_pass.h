// Draws the interface over the world, back to front as the interface's layout listed it: images
// (whole, or the part their fill amount shows: horizontal, vertical or radial) and texts, in
// window pixels, each tinted by its colour and its selectable's tint, and cut to the rectangle
// of the scroll view it sits in.
#pragma once

#include <vector>

#include "platform/backend/text_layout.h"
#include "platform/core/math.h"

namespace Platform {

class Image;
class Text;
struct GlResources;

class GlUiPass {
public:
    void Draw(int width, int height, GlResources& gl);

private:
    void DrawImage(const Image& image, GlResources& gl);
    void DrawText(const Text& text, GlResources& gl);

    std::vector<Vec2> shape_;
    TextBlock text_;
};

}  // namespace Platform
