// Saves what the GL context has drawn (the back buffer, before it is shown) as a PNG file,
// optionally scaled.
#pragma once

#include <string>

namespace Platform {

// Reads the `width` × `height` pixels drawn and writes them to `file`, scaled by `scale`
// (at least one pixel each way). False with `error` naming the file if it cannot be written.
bool SaveFramebufferPng(int width, int height, float scale, const std::string& file, std::string& error);

}  // namespace Platform
