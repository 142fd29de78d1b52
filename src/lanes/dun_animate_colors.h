// A colour that cycles: the object's 3D text, sprite and shared material move towards the
// colour of the list at `colorIndex`, which steps on every `changeTime` seconds.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace Platform {
class Renderer;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace Dunmarra {

class DunAnimateColors : public Platform::Component {
    POCKET_COMPONENT(DunAnimateColors)
public:
    std::vector<Platform::Color> colorList;
    int colorIndex = 0;
    float changeTime = 1;  // seconds between steps; 0 or less never steps
    float changeTimeCount = 0;
    float changeSpeed = 1;  // share per second by which the shown colour approaches the target
    bool isPaused = false;
    bool isLooping = true;

    // Shows the colour at `colorIndex` at once (nothing when the index lies outside the list).
    void SetColor();

    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<DunAnimateColors>& b);

private:
    bool HasColor() const { return colorIndex >= 0 && colorIndex < int(colorList.size()); }
    void FindTargets();

    // What it colours, found once at start rather than looked up every frame.
    Platform::Ref<Platform::TextMesh> text_;
    Platform::Ref<Platform::SpriteRenderer> sprite_;
    Platform::Ref<Platform::Renderer> renderer_;
    bool targetsFound_ = false;
};

}  // namespace Dunmarra
