// Scene tuning for the arena's camera: it looks at the arena's middle from a set direction (a
// steeper one in a portrait window, so the ring stands taller in the narrow view) and comes as
// near as it can while what must show is in view at any window shape: with `fitRadius`, the
// circle of that radius round the focus on the ground, inside a `margin` of the view's edges (the
// arena's ring, in landscape, portrait and very wide windows alike); otherwise `fitHalfWidth`
// world units either side of the focus. The fit is worked out again only when the window's shape
// changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace Scenes {

class ArenaCamera : public Platform::Component {
    POCKET_COMPONENT(ArenaCamera)
public:
    Platform::Vec3 focus{0};               // the point kept in the middle of the view
    Platform::Vec3 offset{0, 19, -12.5f};  // from the focus, the direction of the view
    Platform::Vec3 portraitOffset{0};      // the offset in a portrait window (0: the same)
    float fitHalfWidth = 11;               // world units either side of the focus that must show
    float fitRadius = 0;                   // when above 0: the ground circle that must show
    float margin = 0.04f;                  // of the view's width and height, kept clear of it
    float topMargin = 0;                   // of the height along the top, under a display (0: margin)
    Platform::Vec3 portraitShift{0};       // added to the focus in a portrait window
    float portraitFitHalfWidth = 0;        // fitHalfWidth in a portrait window (0: the same)

    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }

    static void Describe(Platform::ClassBuilder<ArenaCamera>& b) {
        b.Field("focus", &ArenaCamera::focus);
        b.Field("offset", &ArenaCamera::offset);
        b.Field("portraitOffset", &ArenaCamera::portraitOffset);
        b.Field("fitHalfWidth", &ArenaCamera::fitHalfWidth);
        b.Field("fitRadius", &ArenaCamera::fitRadius);
        b.Field("margin", &ArenaCamera::margin);
        b.Field("topMargin", &ArenaCamera::topMargin);
        b.Field("portraitShift", &ArenaCamera::portraitShift);
        b.Field("portraitFitHalfWidth", &ArenaCamera::portraitFitHalfWidth);
    }

private:
    void Place();
    float backOff_ = 1;
    Platform::Vec3 lookShift_{0};  // the fit's slide of the look across the ground
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace Scenes
