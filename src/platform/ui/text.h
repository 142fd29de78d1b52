// A line or block of text on the interface: content, colour, font size in canvas units,
// alignment inside its rectangle and a font by name (empty: the app's default font, which
// carries Latin and CJK glyphs). Text wraps at the rectangle's width when `wrap` is on. Texts do
// not catch the pointer by default (raycastTarget off), so labels over the play area leave the
// pointer to the game; a button is hit through its image.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"

namespace Platform {

class Text : public Graphic {
    POCKET_COMPONENT(Text)
public:
    std::string text;
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;  // shrink the font to fit the rectangle
    bool wrap = true;
    float lineSpacing = 1;

    Text() { raycastTarget = false; }

    static void Describe(ClassBuilder<Text>& b);
};

}  // namespace Platform
