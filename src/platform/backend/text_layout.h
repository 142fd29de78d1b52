// Lays text out in lines of glyph quads: UTF-8 decoding, kerning, line breaks at "\n", wrapping
// at a width (between words, and between any two Chinese characters), and each line aligned
// inside the block. Coordinates are pixels from the block's top-left, y down.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

class GlyphAtlas;

struct PlacedGlyph {
    Vec2 topLeft{0}, size{0};
    Vec2 uvMin{0}, uvMax{0};
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0};  // width of the widest line (or the alignment width), height of all lines
    float widestLine = 0;
    int lines = 0;
};

struct TextLayoutParams {
    float wrapWidth = 0;     // 0: no wrapping
    float alignWidth = 0;    // lines are aligned inside this width (0: the widest line)
    float alignX = 0;        // 0 left, 0.5 centre, 1 right
    float lineSpacing = 1;
    bool snapToPixels = false;
};

// Lays `utf8` out with the atlas's face `face` into `out` (cleared first, its memory reused).
void LayoutText(GlyphAtlas& atlas, int face, std::string_view utf8, const TextLayoutParams& params, TextBlock& out);

// Lays `utf8` out at `pixels` like LayoutText; with `shrinkToFit`, steps the size down (to no
// less than 4 pixels) until the block fits `box`: its height, and its width where it does not
// wrap. Returns the size used.
float LayoutTextFitting(GlyphAtlas& atlas, float pixels, std::string_view utf8, const TextLayoutParams& params,
                        Vec2 box, bool shrinkToFit, TextBlock& out);

// Decodes the next code point of `text` at `i`, advancing `i`; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace Platform
