// The interface components on one object, found in one walk over its components (the layout
// pass and hit tests visit every interface object each frame). Components that are switched
// off are left out, except the rectangle transform, which places the object regardless, and
// the canvas, whose switch hides its hierarchy.
#pragma once

#include "platform/core/game_object.h"

namespace Platform {

class Canvas;
class Graphic;
class Joystick;
class LayoutGroup;
class PointerEvents;
class RectTransform;
class ScrollRect;
class Selectable;

struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    ScrollRect* scroll = nullptr;
    LayoutGroup* layout = nullptr;
    Joystick* joystick = nullptr;
    PointerEvents* events = nullptr;
};

UiParts PartsOf(const GameObject& object);

}  // namespace Platform
