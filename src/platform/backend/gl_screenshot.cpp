#include "platform/backend/gl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/backend/gl_api.h"

namespace Platform {
namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Writes `image` as a PNG at `file` whole or not at all: the PNG goes to a temporary file beside
// it, is flushed to the disk, and only then takes the name. A write that fails (a full disk) leaves
// nothing behind; a name that is not a plain file (a device, a folder) is refused untouched.
bool WritePngWhole(SDL_Surface* image, const std::string& file, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "cannot write the screenshot \"" + file + "\": " + why;
        return false;
    };
    struct stat existing {};
    if (lstat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return fail("it is not a plain file");
    const std::string part = file + ".part-" + std::to_string(getpid());
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return fail(std::strerror(errno));
    SDL_RWops* rw = SDL_RWFromFP(out, SDL_FALSE);
    bool ok = rw && IMG_SavePNG_RW(image, rw, 0) == 0;
    std::string why = ok ? "" : IMG_GetError();
    if (rw) SDL_RWclose(rw);  // leaves the FILE open
    if (ok && (std::fflush(out) != 0 || std::ferror(out) || fsync(fileno(out)) != 0)) {
        ok = false;
        why = std::strerror(errno);
    }
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && std::rename(part.c_str(), file.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        std::remove(part.c_str());
        return fail(why);
    }
    return true;
}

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
    return WritePngWhole(out.get(), file, error);
}

}  // namespace Platform
