// A screen-space interface layer drawn over the 3D view. Its elements are laid out in canvas
// units: with ScaleWithScreenSize the canvas is `referenceResolution` units large at that window
// size and scales with the window, following its width (matchWidthOrHeight 0), its height (1)
// or a blend of the two; with Expand it follows whichever keeps all of `referenceResolution` in
// the window (wide windows add room at the sides, tall ones above and below); with
// ConstantPixelSize a unit is `scaleFactor` pixels.
//
// Canvases at the root of an interface hierarchy draw in `sortingOrder` (higher on top); a
// canvas inside another draws with it, in hierarchy order. A disabled canvas hides its whole
// hierarchy from drawing and from the pointer.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Platform {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

class Canvas : public Component {
    POCKET_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;  // 0: follow the width, 1: the height
    float scaleFactor = 1;         // pixels per unit with ConstantPixelSize

    // Window pixels per canvas unit for a window of `screenSize` pixels.
    float ScaleFor(Vec2 screenSize) const;
    // Window pixels per canvas unit for the current window.
    float PixelScale() const;
    // The canvas's size in canvas units for the current window.
    Vec2 Size() const;
    // The root canvas (outermost) of `object`'s hierarchy, or nullptr outside any canvas.
    static Canvas* RootOf(const GameObject& object);

    static void Describe(ClassBuilder<Canvas>& b);
};

}  // namespace Platform
