// A component whose colour clip animation may drive (renderers, images, texts, sprites). A clip's
// colour track writes the first such component of its target object.
#pragma once

#include "platform/core/math.h"

namespace Platform {

class AnimatedColor {
public:
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;

protected:
    ~AnimatedColor() = default;
};

}  // namespace Platform
