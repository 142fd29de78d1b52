// What every drawn component shares: a material, shared with other renderers until the object
// asks for its own copy. `sharedMaterial` points at a material kept elsewhere (an asset, or
// another renderer's copy, kept alive here); `material()` makes this renderer's own copy on
// first use and hands it out from then on, so changing it changes only this object. A colour
// clip animates the renderer's own copy, never the shared material.
#pragma once

#include <memory>

#include "platform/core/class_info.h"
#include "platform/animation/animated_color.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace Platform {

class Renderer : public Component, public AnimatedColor {
public:
    Material* sharedMaterial = nullptr;
    int sortingOrder = 0;  // among transparent things and sprites: higher draws later

    // This renderer's own material, copied from the shared one (or the default) on first use.
    Material& material();
    // True once `material()` has made this renderer's own copy.
    bool hasOwnMaterial() const { return ownsCopy_; }
    // The material to draw with: the shared one, or the default when there is none.
    const Material& drawMaterial() const { return sharedMaterial ? *sharedMaterial : Material::Default(); }

    Color animatedColor() const override { return drawMaterial().color; }
    void SetAnimatedColor(Color c) override { material().color = c; }

protected:
    Renderer() = default;
    // A copied object shares the original's material (its own copy too, kept alive by both)
    // and makes a copy of its own only when asked.
    Renderer(const Renderer& other)
        : Component(other), sharedMaterial(other.sharedMaterial), sortingOrder(other.sortingOrder), keep_(other.keep_) {}

    // Describes the shared fields for a derived class's Describe.
    template <class T>
    static void DescribeRenderer(ClassBuilder<T>& b) {
        b.Field("sharedMaterial", static_cast<Material* T::*>(&Renderer::sharedMaterial));
        b.Field("sortingOrder", static_cast<int T::*>(&Renderer::sortingOrder));
    }

private:
    std::shared_ptr<Material> keep_;  // the copy `sharedMaterial` points at, when it is one
    bool ownsCopy_ = false;
};

}  // namespace Platform
