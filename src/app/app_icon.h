// The app's icon, drawn in code from our own shapes: a rounded tile with the shooter's arena
// ring, its unit's dome and barrel, and a coin. Each pixel is the average of 8x8 samples, so
// small sizes stay smooth. The build writes it at the hicolor theme's sizes (tools/make_icons.cpp)
// and the desktop window wears it.
#pragma once

#include <cstdint>
#include <vector>

namespace App {

// The icon at `size` x `size` pixels: RGBA bytes, rows from the top, not premultiplied.
std::vector<std::uint8_t> DrawAppIcon(int size);

}  // namespace App
