#include "platform/backend/gl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace Platform {
namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

bool SaveFramebufferPng(int width, int height, float scale, const std::string& file, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing drawn to capture for \"" + file + "\"";
        return false;
    }
    if (!(scale > 0) || !std::isfinite(scale)) {
        error = "screenshot scale must be above 0";
        return false;
    }
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    SurfacePtr full(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!full) {
        error = std::string("cannot capture the screen: ") + SDL_GetError();
        return false;
    }
    // GL rows run from the bottom; image rows from the top. The window is opaque.
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(full->pixels) + std::size_t(y) * std::size_t(full->pitch);
        std::memcpy(row, &pixels[std::size_t(height - 1 - y) * std::size_t(width) * 4], std::size_t(width) * 4);
        for (int x = 0; x < width; ++x) row[x * 4 + 3] = 255;
    }
    SurfacePtr out;
    if (scale != 1.0f) {
        const int w = std::max(1, int(std::lround(float(width) * scale))), h = std::max(1, int(std::lround(float(height) * scale)));
        out.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!out || SDL_SoftStretchLinear(full.get(), nullptr, out.get(), nullptr) != 0) {
            error = std::string("cannot scale the screenshot: ") + SDL_GetError();
            return false;
        }
    } else {
        out = std::move(full);
    }
    if (IMG_SavePNG(out.get(), file.c_str()) != 0) {
        error = "cannot write the screenshot \"" + file + "\": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Platform
