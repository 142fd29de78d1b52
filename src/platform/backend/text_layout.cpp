/*
 * Turns UTF-8 text into positioned glyph quads in two passes. The first decodes code points,
 * fetches each glyph from the atlas and moves a pen along, cutting the block's glyph list into
 * line spans. The second shifts each span to its row and alignment, which has to wait because
 * alignment may need the widest line. The fitting variant repeats the whole layout at smaller
 * sizes until the result fits or the smallest size is reached.
 */
#include "platform/backend/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/ttf_glyph_atlas.h"

namespace Platform {
namespace {

// Scripts without spaces between words may break between any two characters.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80; }

// A half-open range of the block's glyphs. Each span starts where the one before it ended, so pass
// 2 shifts every glyph exactly once.
struct LineSpan {
    std::size_t firstGlyph = 0, glyphEnd = 0;
    float width = 0;
};

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // The lead byte's top bits give the number of bytes to follow: 0xE4 >> 4 is 0xE, so two. For
    // E4 B8 AD the payloads 4, 0x38 and 0x2D join to U+4E2D. The caller must keep `i` below the
    // string's size.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = byte(i + std::size_t(k));
        if ((n & 0xC0) != 0x80) {
            // Stop at the byte that broke the sequence, so a character starting there is still
            // decoded.
            i += std::size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

void LayoutText(GlyphAtlas& atlas, int face, std::string_view text, const TextLayoutParams& p, TextBlock& out) {
    out.glyphs.clear();
    out.size = Vec2(0);
    out.widestLine = 0;
    out.lines = 0;
    const FaceMetrics& m = atlas.Metrics(face);
    const float lineHeight = m.lineSkip * p.lineSpacing;

    // Pass 1: glyphs along each line, wrapping where the width runs out. A wrap happens at the
    // last place a line may break (before a word after a space, or before a Chinese character);
    // the glyphs after it move to the next line.
    thread_local std::vector<LineSpan> lines;
    lines.clear();
    LineSpan line;
    float pen = 0;
    char32_t previous = 0;
    struct Break {
        std::size_t glyph;  // first glyph of the next line
        float width;        // of the line ending here
        float resume;       // pen position where the next line starts
    };
    Break lastBreak{0, 0, 0};
    bool haveBreak = false;
    // The pen is left to the caller: a newline zeroes it, a wrap subtracts the part that stayed
    // behind. Clearing `previous` prevents kerning against a glyph on the line above.
    auto endLine = [&](std::size_t glyphEnd, float width) {
        line.glyphEnd = glyphEnd;
        line.width = width;
        lines.push_back(line);
        line = LineSpan{glyphEnd, glyphEnd, 0};
        haveBreak = false;
        previous = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp == U'\n') {
            endLine(out.glyphs.size(), pen);
            pen = 0;
            continue;
        }
        if (cp == U'\r') continue;
        const Glyph* g = atlas.Find(face, cp);
        if (!g) continue;
        if (previous) pen += atlas.Kerning(face, previous, cp);
        const bool space = cp == U' ';
        if (BreaksAnywhere(cp) && out.glyphs.size() > line.firstGlyph) {
            lastBreak = {out.glyphs.size(), pen, pen};
            haveBreak = true;
        }
        const float right = pen + (space ? g->advance : std::max(g->advance, g->offset.x + g->size.x));
        // A glyph wider than the wrap width stays if it is the line's first, since wrapping would
        // only leave an empty line above it.
        if (p.wrapWidth > 0 && right > p.wrapWidth && (out.glyphs.size() > line.firstGlyph || space)) {
            // Without a break on this line the word is split before this glyph. Example with width
            // 50, every advance 10 and no kerning: in "aaa bbb" the second b would reach 60, so
            // the first line ends with width 30, the first b moves from 40 to 0 and the pen from
            // 50 to 10.
            const Break b = space ? Break{out.glyphs.size(), pen, pen} : haveBreak ? lastBreak : Break{out.glyphs.size(), pen, pen};
            endLine(b.glyph, b.width);
            for (std::size_t k = b.glyph; k < out.glyphs.size(); ++k) out.glyphs[k].topLeft.x -= b.resume;
            pen -= b.resume;
            if (space) continue;  // a space at a wrap is dropped
        }
        if (space) {
            // The line would end before the space and the next resume after it, so the space
            // widens neither.
            lastBreak = {out.glyphs.size(), pen, pen + g->advance};
            haveBreak = true;
        } else if (g->size.x > 0) {
            PlacedGlyph placed;
            placed.topLeft = {pen + g->offset.x, g->offset.y};
            placed.size = g->size;
            placed.uvMin = g->uvMin;
            placed.uvMax = g->uvMax;
            out.glyphs.push_back(placed);
        }
        pen += g->advance;
        previous = cp;
    }
    endLine(out.glyphs.size(), pen);

    // Pass 2: put each line at its height and alignment.
    float widest = 0;
    for (const LineSpan& l : lines) widest = std::max(widest, l.width);
    const float alignWidth = p.alignWidth > 0 ? p.alignWidth : widest;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const LineSpan& l = lines[n];
        // A line wider than alignWidth gets a negative shift: 120 centred in 100 starts at -10.
        float x = (alignWidth - l.width) * p.alignX;
        float y = float(n) * lineHeight;
        if (p.snapToPixels) {
            x = std::round(x);
            y = std::round(y);
        }
        for (std::size_t k = l.firstGlyph; k < l.glyphEnd; ++k) out.glyphs[k].topLeft += Vec2(x, y);
    }
    out.lines = int(lines.size());
    out.widestLine = widest;
    // The last line adds its plain lineSkip, without spacing: three lines with lineSkip 20 and
    // lineSpacing 1.5 give 2 * 30 + 20 = 80.
    out.size = {alignWidth, lines.empty() ? 0 : float(lines.size() - 1) * lineHeight + m.lineSkip};
}

float LayoutTextFitting(GlyphAtlas& atlas, float pixels, std::string_view text, const TextLayoutParams& p, Vec2 box,
                        bool shrinkToFit, TextBlock& out) {
    constexpr float kSmallest = 4;
    LayoutText(atlas, atlas.FaceFor(pixels), text, p, out);
    const auto overflows = [&] {
        // Width is tested only without wrapping, with half a pixel of tolerance.
        return out.size.y > box.y || (p.wrapWidth <= 0 && out.widestLine > box.x + 0.5f);
    };
    while (shrinkToFit && pixels > kSmallest && overflows()) {
        // Holding the size at kSmallest makes the loop end there even if the text still overflows.
        // The unrounded size is returned: 20 goes to 18, then 16.2, which is drawn with the 16
        // pixel face.
        pixels = std::max(kSmallest, pixels * 0.9f);
        LayoutText(atlas, atlas.FaceFor(pixels), text, p, out);
    }
    return pixels;
}

}  // namespace Platform
