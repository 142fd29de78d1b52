/*
 * Holds one process-wide size; a side that isn't positive is ignored, so SetSize(0, 600) changes
 * only the height.
 */
#include "platform/input/screen.h"

namespace Platform {
namespace {
int g_width = 1280, g_height = 720;
}

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

}  // namespace Platform
