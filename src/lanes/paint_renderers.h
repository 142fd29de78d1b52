// Colouring an object and its children: every renderer gets its own copy of its material in
// one colour, so other objects that shared the material keep theirs.
#pragma once

#include "platform/core/math.h"

namespace Platform {
class GameObject;
}

namespace Dunmarra {

// `includeInactive`: hidden children are painted too.
void PaintRenderers(Platform::GameObject& root, Platform::Color color, bool includeInactive);

}  // namespace Dunmarra
