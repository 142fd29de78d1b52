// Glyphs of the app's font (WenQuanYi Micro Hei: Latin and Chinese alike) rasterised by SDL2_ttf
// on first use and kept in one GPU texture, so a text in any language draws in the frame it
// first appears. Each pixel size is a face of its own; glyphs are packed in rows. When the atlas
// fills up it starts afresh at the next frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

struct _TTF_Font;

namespace Platform {

struct Glyph {
    Vec2 uvMin{0}, uvMax{0};  // in the atlas; v = 0 at its top
    Vec2 size{0};             // pixels
    Vec2 offset{0};           // of the bitmap's top-left from the pen, y down from the line's top
    float advance = 0;
};

struct FaceMetrics {
    float ascent = 0, descent = 0, lineSkip = 0;  // pixels; descent is negative
};

class GlyphAtlas {
public:
    // The font file the app draws its text with.
    static const char* DefaultFontFile();

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Opens the font and makes the atlas texture; false with `error` naming the file.
    bool Open(const std::string& fontFile, std::string& error);

    // The face for a pixel size (opened on first use; large sizes share faces in steps).
    int FaceFor(float pixelSize);
    const FaceMetrics& Metrics(int face) const { return faces_[std::size_t(face)].metrics; }
    // The glyph of a code point, rasterised if new; the font's replacement for one it lacks;
    // nullptr if the atlas is full this frame.
    const Glyph* Find(int face, char32_t codePoint);
    float Kerning(int face, char32_t left, char32_t right) const;

    unsigned texture() const { return texture_; }
    // Starts a frame: an atlas that overflowed last frame is emptied.
    void BeginFrame();

private:
    struct Face {
        int pixelSize;
        _TTF_Font* font;
        FaceMetrics metrics;
    };
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    std::string file_;
    std::vector<Face> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    unsigned texture_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace Platform
