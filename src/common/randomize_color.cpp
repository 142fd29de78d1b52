/*
 * Draws one colour from the list and writes it to the material of each renderer found on the
 * object and its children.
 */
#include "common/randomize_color.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/material.h"

namespace Dunmarra {

void DunRandomizeColor::Start() {
    if (colorList.empty()) return;
    // Drawn once, before the loop, so that all parts match; drawing inside it would colour them
    // separately.
    const Platform::Color color = colorList[std::size_t(Platform::Random::Range(0, int(colorList.size())))];
    for (Platform::Renderer* r : gameObject().GetComponentsInChildren<Platform::Renderer>()) r->material().color = color;
}

}  // namespace Dunmarra

namespace Pelbrook {

void PelRandomizeColor::Start() {
    // An empty list has no index to draw.
    if (colorList.empty()) return;
    const Platform::Color color = colorList[std::size_t(Platform::Random::Range(0, int(colorList.size())))];
    for (Platform::Renderer* renderer : gameObject().GetComponentsInChildren<Platform::Renderer>())
        renderer->material().color = color;
}

}  // namespace Pelbrook
