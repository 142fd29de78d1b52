/*
 * Fades an object's text, sprite and shared material through a list of colours. The start looks up
 * the targets and shows the current colour at once; from then on each frame advances a timer, may
 * step the index, and blends what is shown part of the way to the chosen colour. The index is
 * checked against the list before it is used, so an empty list or an index outside it changes no
 * colour.
 */
#include "lanes/dun_animate_colors.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace Dunmarra {

using namespace Platform;

void DunAnimateColors::Describe(ClassBuilder<DunAnimateColors>& b) {
    b.Field("colorList", &DunAnimateColors::colorList);
    b.Field("colorIndex", &DunAnimateColors::colorIndex);
    b.Field("changeTime", &DunAnimateColors::changeTime);
    b.Field("changeTimeCount", &DunAnimateColors::changeTimeCount);
    b.Field("changeSpeed", &DunAnimateColors::changeSpeed);
    b.Field("isPaused", &DunAnimateColors::isPaused);
    b.Field("isLooping", &DunAnimateColors::isLooping);
    b.Op("SetColor", &DunAnimateColors::SetColor);
}

void DunAnimateColors::Start() {
    FindTargets();
    SetColor();
}

void DunAnimateColors::FindTargets() {
    text_ = GetComponent<TextMesh>();
    sprite_ = GetComponent<SpriteRenderer>();
    renderer_ = GetComponent<Renderer>();
    targetsFound_ = true;
}

// Writes the text and the sprite only; the shared material is coloured in Update alone, while not
// paused.
void DunAnimateColors::SetColor() {
    if (!HasColor()) return;
    // A message may arrive before the start.
    if (!targetsFound_) FindTargets();
    const Color c = colorList[std::size_t(colorIndex)];
    if (auto* text = text_.Get()) text->color = c;
    if (auto* sprite = sprite_.Get()) sprite->color = c;
}

void DunAnimateColors::Update() {
    // A pause freezes the step timer and sets the colour in full each frame instead of blending.
    if (isPaused) {
        SetColor();
        return;
    }
    const float dt = Time::deltaTime();
    if (changeTime > 0) {
        if (changeTimeCount < changeTime) {
            changeTimeCount += dt;
        } else {
            changeTimeCount = 0;
            const int last = int(colorList.size()) - 1;
            // Without looping the index stays on the last colour. With looping, an index past the
            // end also returns to 0.
            if (colorIndex < last) ++colorIndex;
            else if (isLooping) colorIndex = 0;
        }
    }
    if (!HasColor()) return;
    const Color target = colorList[std::size_t(colorIndex)];
    // The blend starts from the colour now shown, so the change slows as it nears the target. A
    // changeSpeed of 2 and a frame of 0.25 seconds cover half the remaining gap; the cap at 1
    // makes a long frame land on the target instead of passing it.
    const float t = std::min(changeSpeed * dt, 1.0f);
    if (auto* text = text_.Get()) text->color = Color::Lerp(text->color, target, t);
    if (auto* sprite = sprite_.Get()) sprite->color = Color::Lerp(sprite->color, target, t);
    // The shared material changes in place: every object drawn with it follows.
    if (auto* renderer = renderer_.Get(); renderer && renderer->sharedMaterial)
        renderer->sharedMaterial->color = Color::Lerp(renderer->sharedMaterial->color, target, t);
}

}  // namespace Dunmarra
