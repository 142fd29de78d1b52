/*
 * Sets one colour on the material of each renderer found in an object's hierarchy, replacing alpha
 * as well.
 */
#include "lanes/paint_renderers.h"

#include "platform/core/game_object.h"
#include "platform/render/renderer.h"

namespace Dunmarra {

void PaintRenderers(Platform::GameObject& root, Platform::Color color, bool includeInactive) {
    for (Platform::Renderer* r : root.GetComponentsInChildren<Platform::Renderer>(includeInactive)) r->material().color = color;
}

}  // namespace Dunmarra
