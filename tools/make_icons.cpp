// Writes the app's icon (app/app_icon.h) at the hicolor theme's sizes, at build time, so the
// icon is made from our own shapes rather than fetched.
//
//   make-icons OUTDIR    writes OUTDIR/<N>x<N>/apps/pocket-arcade.png for every size
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_icon.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

bool Draw(int size, const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const std::vector<std::uint8_t> pixels = App::DrawAppIcon(size);
    for (int row = 0; row < size; ++row)
        std::memcpy(static_cast<Uint8*>(s->pixels) + row * s->pitch, pixels.data() + std::size_t(row) * std::size_t(size) * 4,
                    std::size_t(size) * 4);
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-icons OUTDIR\n", stderr);
        return 2;
    }
    for (int size : kSizes) {
        const std::filesystem::path dir =
            std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!Draw(size, dir / "pocket-arcade.png")) {
            std::fprintf(stderr, "make-icons: cannot write %s: %s\n", (dir / "pocket-arcade.png").c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
