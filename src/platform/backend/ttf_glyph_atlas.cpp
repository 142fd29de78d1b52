/*
 * Keeps rasterised glyphs in one texture, with a map from face and code point to each glyph's
 * place in it. Open comes first and needs a current GL context; FaceFor then gives the index that
 * Metrics, Kerning and Find take. Find answers from the map, or renders the glyph, crops it, has
 * Place reserve a spot and uploads it. When no room is left, full_ stops new glyphs until
 * BeginFrame empties the atlas, so places handed out hold for the whole frame.
 */
#include "platform/backend/ttf_glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/gl_api.h"

namespace Platform {
namespace {
constexpr int kAtlasSize = 2048;
// One texel is left between glyphs, since linear filtering at a glyph's edge also reads the texel
// beside it.
constexpr int kPadding = 1;
// Coverage as one red byte shown white through a swizzle, or, without swizzles, as white
// luminance beside the coverage in alpha.
constexpr GLint kInternalFormat = Gl::kHasTextureSwizzle ? GL_R8 : GL_LUMINANCE_ALPHA;
constexpr GLenum kFormat = Gl::kHasTextureSwizzle ? GL_RED : GL_LUMINANCE_ALPHA;
constexpr int kTexelBytes = Gl::kHasTextureSwizzle ? 1 : 2;

// The face fills the upper 32 bits and the code point the lower, so no two pairs collide: face 2
// with "A" (0x41) gives 0x200000041.
std::uint64_t Key(int face, char32_t cp) { return (std::uint64_t(face) << 32) | std::uint64_t(cp); }
}  // namespace

#ifdef __EMSCRIPTEN__
// The site's data carries the font cut to the characters of the app's texts.
const char* GlyphAtlas::DefaultFontFile() { return "/fonts/ui.ttf"; }
#else
const char* GlyphAtlas::DefaultFontFile() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }
#endif

// Fonts must be closed before TTF_Quit, and deleting the texture needs the GL context, so the
// atlas has to go before the window.
GlyphAtlas::~GlyphAtlas() {
    for (Face& f : faces_) TTF_CloseFont(f.font);
    if (texture_) glDeleteTextures(1, &texture_);
    if (TTF_WasInit()) TTF_Quit();
}

bool GlyphAtlas::Open(const std::string& fontFile, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return false;
    }
    // Stored before the call below, because FaceFor opens the font from file_.
    file_ = fontFile;
    // Opening one face up front checks the file before the first text needs it.
    if (FaceFor(16) < 0) {
        error = "cannot open the font \"" + fontFile + "\": " + TTF_GetError() + " (Debian package fonts-wqy-microhei)";
        return false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<std::uint8_t> zero(std::size_t(kAtlasSize) * kAtlasSize * kTexelBytes, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, kInternalFormat, kAtlasSize, kAtlasSize, 0, kFormat, GL_UNSIGNED_BYTE, zero.data());
    // There are no mipmaps, and GL's default minifying filter would need them for the texture to
    // be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // White glyphs whose coverage is the alpha: the batch's shader tints them like any texture.
#ifdef GL_TEXTURE_SWIZZLE_RGBA
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
    return true;
}

// Returns an index that stays valid for the atlas's life, as faces are only appended. A reference
// from Metrics does not outlast the vector growing.
int GlyphAtlas::FaceFor(float pixelSize) {
    int size = std::clamp(int(std::lround(pixelSize)), 4, 256);
    // Rounds to the nearest multiple of 4, halves upward: 49 becomes 48, and 50 to 53 become 52.
    if (size > 48) size = (size + 2) / 4 * 4;  // big text: fewer faces, no visible difference
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].pixelSize == size) return int(i);
    TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    // If a further size cannot be opened, the first face stands in, so text appears at the wrong
    // size instead of not at all. Only the very first face can give -1, which Open reports.
    if (!font) return faces_.empty() ? -1 : 0;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    Face f{size, font, {float(TTF_FontAscent(font)), float(TTF_FontDescent(font)), float(TTF_FontLineSkip(font))}};
    faces_.push_back(f);
    return int(faces_.size() - 1);
}

float GlyphAtlas::Kerning(int face, char32_t left, char32_t right) const {
    return float(TTF_GetFontKerningSizeGlyphs32(faces_[std::size_t(face)].font, Uint32(left), Uint32(right)));
}

// Emptying waits for a new frame because quads already laid out hold texture coordinates into the
// atlas.
void GlyphAtlas::BeginFrame() {
    if (full_) Reset();
}

// Pointers returned by Find end here. The faces stay open, and the texture is kept and written
// over.
void GlyphAtlas::Reset() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
}

// Fills rows from left to right, each as high as its tallest glyph. With x at 2030 in a first row
// 30 high, a glyph 20 wide would need 2051 texels, so it starts a new row at y = 31.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
    if (shelfX_ + w + kPadding > kAtlasSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const Glyph* GlyphAtlas::Find(int face, char32_t cp) {
    // Comes before the check of full_, so glyphs already in the atlas can still be drawn when it
    // is full.
    if (auto it = glyphs_.find(Key(face, cp)); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;
    Face& f = faces_[std::size_t(face)];
    // A missing character takes the glyph of "?". Leaving "?" itself out of the test stops endless
    // recursion in a font that lacks it too.
    if (!TTF_GlyphIsProvided32(f.font, Uint32(cp)) && cp != U'?') {
        const Glyph* replacement = Find(face, U'?');
        if (!replacement) return nullptr;
        // The copy shares the same texels and is stored under the missing character, so the next
        // lookup ends at the map.
        return &glyphs_.emplace(Key(face, cp), *replacement).first->second;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f.font, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance);
    Glyph g;
    g.advance = float(advance);
    // Spaces and control characters are not rendered; they keep a zero size and only move the pen.
    SDL_Surface* s = cp > U' ' ? TTF_RenderGlyph32_Blended(f.font, Uint32(cp), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (s) {
        // Crop the rendered cell to the pixels the glyph covers.
        SDL_LockSurface(s);
        // The bounds start inside out, so the first covered pixel sets all four. If none is
        // covered, x1 stays -1 and nothing is placed.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        auto alpha = [&](int x, int y) {
            const Uint32 px = static_cast<const Uint32*>(s->pixels)[std::size_t(y) * std::size_t(s->pitch / 4) + std::size_t(x)];
            Uint8 r, gg, b, a;
            SDL_GetRGBA(px, s->format, &r, &gg, &b, &a);
            return a;
        };
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            int ax = 0, ay = 0;
            if (!Place(w, h, ax, ay)) {
                // The glyph is not put in the map, so it is tried afresh once the atlas has been
                // emptied.
                full_ = true;
                SDL_UnlockSurface(s);
                SDL_FreeSurface(s);
                return nullptr;
            }
            scratch_.resize(std::size_t(w) * std::size_t(h) * kTexelBytes);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint8_t* texel = &scratch_[std::size_t(y * w + x) * kTexelBytes];
                    // Coverage goes in the last byte of either format: the only one, or the alpha
                    // after a luminance of 255.
                    texel[kTexelBytes - 1] = alpha(x0 + x, y0 + y);
                    if constexpr (kTexelBytes == 2) texel[0] = 255;
                }
            glBindTexture(GL_TEXTURE_2D, texture_);
            // Rows are packed without gaps; at GL's default alignment of 4, a row of 5 one-byte
            // texels would be read as 8.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, ax, ay, w, h, kFormat, GL_UNSIGNED_BYTE, scratch_.data());
            g.size = {float(w), float(h)};
            // The crop's position within the rendered cell, so that the quad lands where the
            // uncropped glyph would have been.
            g.offset = {float(x0), float(y0)};
            g.uvMin = {float(ax) / kAtlasSize, float(ay) / kAtlasSize};
            g.uvMax = {float(ax + w) / kAtlasSize, float(ay + h) / kAtlasSize};
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    // An unordered_map does not move its elements when it grows, so this pointer holds until
    // Reset.
    return &glyphs_.emplace(Key(face, cp), g).first->second;
}

}  // namespace Platform
