/*
 * Sorts an object's components into typed slots by comparing class pointers, in one pass and
 * without allocating. The layout plan stores the result for each element, while hit tests and
 * navigation ask for it afresh.
 */
#include "platform/ui/ui_parts.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Platform {

// Matching is exact, so a class derived from one of these fills no slot, and a new interface
// component needs its own branch here. If an object has several components for one slot, the first
// in component order that qualifies wins.
UiParts PartsOf(const GameObject& object) {
    // Exact class tests: a pointer comparison each, where a cast per interface kind would cost
    // several dynamic casts per component per frame.
    static const ClassInfo* const rect = &RectTransform::StaticClass();
    static const ClassInfo* const canvas = &Canvas::StaticClass();
    static const ClassInfo* const text = &Text::StaticClass();
    static const ClassInfo* const image = &Image::StaticClass();
    static const ClassInfo* const button = &Button::StaticClass();
    static const ClassInfo* const scroll = &ScrollRect::StaticClass();
    static const ClassInfo* const column = &VerticalLayoutGroup::StaticClass();
    static const ClassInfo* const row = &HorizontalLayoutGroup::StaticClass();
    static const ClassInfo* const joystick = &Joystick::StaticClass();
    static const ClassInfo* const events = &PointerEvents::StaticClass();

    UiParts parts;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        const ClassInfo* k = &c->Class();
        if (k == rect) {
            if (!parts.rect) parts.rect = static_cast<RectTransform*>(c);
        } else if (k == canvas) {
            if (!parts.canvas) parts.canvas = static_cast<Canvas*>(c);
        } else if (!c->isActiveAndEnabled()) {
            // Must stay below the rectangle and canvas branches, which accept switched-off
            // components, and above all the others, which rely on this test.
            continue;
        } else if (k == text || k == image) {
            // Text and image share one slot, so an object with both yields a single graphic.
            if (!parts.graphic) parts.graphic = static_cast<Graphic*>(c);
        } else if (k == button) {
            if (!parts.selectable) parts.selectable = static_cast<Selectable*>(c);
        } else if (k == scroll) {
            if (!parts.scroll) parts.scroll = static_cast<ScrollRect*>(c);
        } else if (k == column || k == row) {
            if (!parts.layout) parts.layout = static_cast<LayoutGroup*>(c);
        } else if (k == joystick) {
            if (!parts.joystick) parts.joystick = static_cast<Joystick*>(c);
        } else if (k == events) {
            if (!parts.events) parts.events = static_cast<PointerEvents*>(c);
        }
    }
    return parts;
}

}  // namespace Platform
