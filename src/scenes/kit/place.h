// Where an interface element sits, in canvas units, and how that changes between landscape and
// portrait windows.
#pragma once

#include <string>

#include "platform/core/math.h"

namespace Scenes::Kit {

// A place in the parent's rectangle: `anchor` (fractions of the parent, also the element's
// pivot), the offset from it and the size. A size of -1 along an axis stretches the element
// over the parent along that axis (anchored at `anchor` on the other one).
struct Place {
    Platform::Vec2 anchor{0.5f, 0.5f};
    Platform::Vec2 position{0};
    Platform::Vec2 size{100, 100};

    // Fills the parent.
    static Place Stretch() { return Place{{0.5f, 0.5f}, {0, 0}, {-1, -1}}; }
    // A strip across the parent's whole width, `height` tall, at `anchorY` of its height.
    static Place Band(float anchorY, float offsetY, float height) { return Place{{0.5f, anchorY}, {0, offsetY}, {-1, height}}; }
    static Place At(Platform::Vec2 anchor, Platform::Vec2 position, Platform::Vec2 size) { return Place{anchor, position, size}; }
    static Place Centre(Platform::Vec2 position, Platform::Vec2 size) { return Place{{0.5f, 0.5f}, position, size}; }

    friend bool operator==(const Place&, const Place&) = default;
    std::string ToString() const;
};

// A place for each window shape. Built from one Place, the element sits there in both.
struct Spot {
    Place landscape;
    Place portrait;

    Spot(const Place& both) : landscape(both), portrait(both) {}  // NOLINT: one place serves both
    Spot(const Place& inLandscape, const Place& inPortrait) : landscape(inLandscape), portrait(inPortrait) {}
    bool SameInBoth() const { return landscape == portrait; }
};

// A text size for each window shape; one number serves both.
struct FontSize {
    int landscape;
    int portrait;

    FontSize(int both) : landscape(both), portrait(both) {}  // NOLINT: one size serves both
    FontSize(int inLandscape, int inPortrait) : landscape(inLandscape), portrait(inPortrait) {}
    bool SameInBoth() const { return landscape == portrait; }
};

}  // namespace Scenes::Kit
