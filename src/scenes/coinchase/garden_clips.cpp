/*
 * Turns hand-written keyframes into animation clips and wires five of them into two state
 * machines. Each clip builder gives Clip a resource key and a function that adds tracks, and each
 * track names the child it moves, such as "Model", "Ring" or "Text", so the objects that play a
 * clip need children with those names. CharacterStates and CritterStates call the clip builders
 * while they fill their own states. Clips that loop repeat their first pose in the last key, so
 * the seam doesn't show.
 */
#include "scenes/coinchase/garden_clips.h"

#include "coinchase/coinchase_keys.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/math.h"
#include "platform/resources/resources.h"

namespace Scenes::GardenClips {

using namespace Platform;
namespace Keys = Pelbrook::Keys;

namespace {

// The key identifies the resource, so a new clip needs one that no other clip uses. The fill
// function receives the clip by reference and adds its tracks and wrap mode there.
template <class Fill>
AnimationClip& Clip(const char* key, Fill&& fill) {
    return Resources::Make<AnimationClip>(key, std::forward<Fill>(fill));
}

// Both are white and differ only in alpha, so a fade between them leaves the hue alone. A clear
// black would darken the text halfway through.
const Color kClear{1, 1, 1, 0};
const Color kOpaque{1, 1, 1, 1};

// The wings at rest, folded to the sides.
void WingsAt(AnimationClip& c, float t, float angle) {
    // One call adds a single key to both wing tracks, so a flap takes one call for each key time,
    // in rising order. The right wing gets the negated angle: 25 turns the left wing to 25 and the
    // right to -25 about Z, which mirrors them.
    c.RotationKeys("Model/WingL").Key(t, Vec3{0, 0, angle});
    c.RotationKeys("Model/WingR").Key(t, Vec3{0, 0, -angle});
}

AnimationClip& CharacterIdle() {
    return Clip("coinchase/pip/Idle", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.6f, Vec3{0, 0.03f, 0}).Key(1.2f, Vec3{0, 0, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.6f, Vec3{1.03f, 0.97f, 1.03f}).Key(1.2f, Vec3(1)).Smooth();
        // This constant track states an upright pose for the whole loop, because Run and Fly tilt
        // the same "Model" by 8 and 18 degrees about X.
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(1.2f, Vec3(0));
        WingsAt(c, 0, 0);
        WingsAt(c, 1.2f, 0);
    });
}

AnimationClip& CharacterRun() {
    return Clip("coinchase/pip/Run", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // One hop fills the 0.28 s loop, and the roll below swings from -7 to 7 and back in the
        // same time. The body is widest and lowest at the ground keys, 0 and 0.28, and stretched
        // at the top of the hop, 0.14.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.14f, Vec3{0, 0.16f, 0}).Key(0.28f, Vec3{0, 0, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{8, 0, -7}).Key(0.14f, Vec3{8, 0, 7}).Key(0.28f, Vec3{8, 0, -7}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3{1.06f, 0.94f, 1.06f}).Key(0.14f, Vec3{0.96f, 1.05f, 0.96f}).Key(0.28f, Vec3{1.06f, 0.94f, 1.06f});
        WingsAt(c, 0, 10);
        WingsAt(c, 0.14f, 25);
        WingsAt(c, 0.28f, 10);
    });
}

AnimationClip& CharacterFly() {
    return Clip("coinchase/pip/Fly", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // The height comes from the clip: "Model" floats 0.7 to 0.8 above its parent, which stays
        // where it is. The wings beat twice in each 0.4 s bob, down at 0.1 and 0.3.
        c.PositionKeys("Model").Key(0, Vec3{0, 0.7f, 0}).Key(0.2f, Vec3{0, 0.8f, 0}).Key(0.4f, Vec3{0, 0.7f, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{18, 0, 0}).Key(0.4f, Vec3{18, 0, 0});
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.4f, Vec3(1));
        WingsAt(c, 0, 70);
        WingsAt(c, 0.1f, -10);
        WingsAt(c, 0.2f, 70);
        WingsAt(c, 0.3f, -10);
        WingsAt(c, 0.4f, 70);
    });
}

AnimationClip& CritterRise() {
    return Clip("coinchase/critter/Rise", [](AnimationClip& c) {
        // The last keys are set back from the end, so with 1.5 they fall at 1.35 and 1.5. The keys
        // before them stop at 0.8, so kCritterRise has to stay above 0.95 to keep the times in
        // order.
        const float r = kCritterRise;
        // The ring spreads and pulses while the critter is still under the lawn, then it climbs out.
        c.ScaleKeys("Ring").Key(0, Vec3{0.2f, 1, 0.2f}).Key(0.3f, Vec3{1.4f, 1, 1.4f}).Key(0.55f, Vec3{1.1f, 1, 1.1f})
            .Key(0.8f, Vec3{1.5f, 1, 1.5f}).Key(r - 0.15f, Vec3{1.3f, 1, 1.3f}).Key(r, Vec3{0, 1, 0});
        // The body waits 1.2 below the ground until 0.8, overshoots to 0.2 above it at 1.35 and
        // settles at 0 as the state ends. The ring shrinks to nothing over that last 0.15 s.
        c.PositionKeys("Model").Key(0, Vec3{0, -1.2f, 0}).Key(0.8f, Vec3{0, -1.2f, 0}).Key(r - 0.15f, Vec3{0, 0.2f, 0})
            .Key(r, Vec3{0, 0, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(0.3f)).Key(0.8f, Vec3(0.3f)).Key(r - 0.15f, Vec3{0.9f, 1.2f, 0.9f}).Key(r, Vec3(1));
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(r, Vec3(0));
    });
}

AnimationClip& CritterWalk() {
    return Clip("coinchase/critter/Walk", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // The ring belongs to the warning only, so walking holds it at zero size, as Rise leaves
        // it across the ground.
        c.ScaleKeys("Ring").Key(0, Vec3(0)).Key(0.5f, Vec3(0));
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.25f, Vec3{0, 0.1f, 0}).Key(0.5f, Vec3{0, 0, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{0, 0, -6}).Key(0.25f, Vec3{0, 0, 6}).Key(0.5f, Vec3{0, 0, -6}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.5f, Vec3(1));
    });
}

}  // namespace

AnimatorController& CharacterStates() {
    return Resources::Make<AnimatorController>("coinchase/PipStates", [](AnimatorController& c) {
        // The parameters are declared first, and the transitions below refer to them by the same
        // keys.
        c.AddFloat(Keys::kSpeedParameter);
        c.AddBool(Keys::kFlyingParameter);
        AnimatorController::LayerKeys base = c.AddLayer("Base Layer");
        base.AddState("Idle", 0, &CharacterIdle()).Loop();
        base.AddState("Run", 0, &CharacterRun()).Loop();
        base.AddState("Fly", 0, &CharacterFly()).Loop();
        // Both directions compare against 0.15 strictly, so a speed of exactly 0.15 changes
        // neither state. Change the two numbers together: a gap where both tests hold would make
        // the character flicker between Idle and Run.
        base.AddTransition("Idle", "Run").When(Keys::kSpeedParameter, ConditionMode::Greater, 0.15f).Duration(0.12f);
        base.AddTransition("Run", "Idle").When(Keys::kSpeedParameter, ConditionMode::Less, 0.15f).Duration(0.2f);
        base.AddTransition("Idle", "Fly").WhenTrue(Keys::kFlyingParameter).Duration(0.25f);
        base.AddTransition("Run", "Fly").WhenTrue(Keys::kFlyingParameter).Duration(0.25f);
        // Landing leads to Idle whatever the speed. A character still moving faster than 0.15 goes
        // on from there to Run.
        base.AddTransition("Fly", "Idle").WhenFalse(Keys::kFlyingParameter).Duration(0.3f);
    });
}

AnimatorController& CritterStates() {
    return Resources::Make<AnimatorController>("coinchase/CritterStates", [](AnimatorController& c) {
        c.AddFloat(Keys::kSpeedParameter);
        AnimatorController::LayerKeys base = c.AddLayer("Base Layer");
        // The state and the Rise clip take their length from the same constant, so changing it
        // moves both. The transition to Walk tests no parameter.
        base.AddState(Keys::kSpawnState, kCritterRise, &CritterRise());
        base.AddState("Walk", 0, &CritterWalk()).Loop();
        base.AddTransition(Keys::kSpawnState, "Walk").Duration(0.1f);
    });
}

AnimationClip& ItemSpawn() {
    return Clip("coinchase/item/Spawn", [](AnimationClip& c) {
        // The item overshoots to 1.35 times its size, then ends at scale 1 and height 0.55, which
        // is where ItemIdle starts.
        c.ScaleKeys("Model").Key(0, Vec3(0)).Key(0.2f, Vec3(1.35f)).Key(0.35f, Vec3(1)).Smooth();
        c.PositionKeys("Model").Key(0, Vec3{0, 0.1f, 0}).Key(0.2f, Vec3{0, 0.8f, 0}).Key(0.35f, Vec3{0, 0.55f, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(0.35f, Vec3{0, 180, 0});
    });
}

AnimationClip& ItemIdle() {
    return Clip("coinchase/item/Idle", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // A yaw of 360 looks the same as 0, so the spin runs on across the loop without turning
        // back.
        c.RotationKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.8f, Vec3{0, 180, 0}).Key(1.6f, Vec3{0, 360, 0});
        c.PositionKeys("Model").Key(0, Vec3{0, 0.55f, 0}).Key(0.8f, Vec3{0, 0.75f, 0}).Key(1.6f, Vec3{0, 0.55f, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(1.6f, Vec3(1));
    });
}

AnimationClip& ItemVanish() {
    return Clip("coinchase/item/Vanish", [](AnimationClip& c) {
        // A blink that quickens, then the item shrinks away.
        auto scale = c.ScaleKeys("Model");
        // The times come in pairs, the start and end of each hold, with 0.02 s between pairs for
        // the switch. The holds shorten from 0.18 s to about 0.1 s, which quickens the blink.
        const float times[] = {0, 0.18f, 0.2f, 0.38f, 0.4f, 0.53f, 0.55f, 0.66f, 0.68f, 0.78f, 0.8f, 0.9f};
        // i / 2 numbers the pair, and odd pairs are hidden: i = 0, 1 gives scale 1, i = 2, 3 gives
        // 0, i = 4, 5 gives 1 again. The last pair is hidden, so the item flashes back at 1.2
        // before it shrinks. The bound 12 must match the number of times.
        for (int i = 0; i < 12; ++i) scale.Key(times[i], Vec3((i / 2) % 2 ? 0.0f : 1.0f));
        scale.Key(0.92f, Vec3(1.2f)).Key(1.2f, Vec3(0));
    });
}

AnimationClip& PopupRise() {
    return Clip("coinchase/Popup", [](AnimationClip& c) {
        const Color gold{1, 0.92f, 0.35f, 1};
        // The gold holds until 0.6, then only its alpha falls, while the text is still rising.
        c.ColorKeys("Text").Key(0, gold).Key(0.6f, gold).Key(0.9f, Color{gold.r, gold.g, gold.b, 0});
        c.PositionKeys("Text").Key(0, Vec3{0, 1.0f, 0}).Key(0.9f, Vec3{0, 2.4f, 0}).Smooth();
        c.ScaleKeys("Text").Key(0, Vec3(0.3f)).Key(0.15f, Vec3(1.35f)).Key(0.3f, Vec3(1)).Key(0.7f, Vec3(1)).Key(0.9f, Vec3(0.2f));
    });
}

AnimationClip& LevelBanner() {
    return Clip("coinchase/LevelBanner", [](AnimationClip& c) {
        // Text and band arrive within 0.4 s, hold until 1.9 and leave together by 2.2, the text
        // swelling as it fades.
        c.ScaleKeys("Text").Key(0, Vec3(0.3f)).Key(0.25f, Vec3(1.2f)).Key(0.4f, Vec3(1)).Key(1.9f, Vec3(1)).Key(2.2f, Vec3(1.5f));
        c.ColorKeys("Text").Key(0, kClear).Key(0.2f, kOpaque).Key(1.9f, kOpaque).Key(2.2f, kClear);
        const Color band{0.1f, 0.35f, 0.15f, 0.7f};
        c.ColorKeys("Band").Key(0, Color{band.r, band.g, band.b, 0}).Key(0.2f, band).Key(1.9f, band)
            .Key(2.2f, Color{band.r, band.g, band.b, 0});
        c.ScaleKeys("Band").Key(0, Vec3{1, 0.1f, 1}).Key(0.2f, Vec3(1)).Key(2.2f, Vec3(1));
    });
}

AnimationClip& ReadyGo() {
    return Clip("coinchase/ReadyGo", [](AnimationClip& c) {
        c.ColorKeys("Ready").Key(0, kClear).Key(0.15f, kOpaque).Key(0.95f, kOpaque).Key(1.15f, kClear);
        c.ScaleKeys("Ready").Key(0, Vec3(0.5f)).Key(0.2f, Vec3(1.1f)).Key(0.35f, Vec3(1)).Key(1.15f, Vec3(0.9f));
        // "Go" is held clear until 1.1 so that it stays hidden behind "Ready", which is gone at
        // 1.15. The two overlap for 0.05 s, so the middle of the screen is not left empty.
        c.ColorKeys("Go").Key(0, kClear).Key(1.1f, kClear).Key(1.25f, kOpaque).Key(1.75f, kOpaque).Key(2.0f, kClear);
        c.ScaleKeys("Go").Key(0, Vec3(0.3f)).Key(1.1f, Vec3(0.3f)).Key(1.3f, Vec3(1.35f)).Key(1.45f, Vec3(1)).Key(2.0f, Vec3(1.7f));
    });
}

namespace {
// Grows a part from 0.6 past its full size to 1.06, then back to 1.
void DropIn(AnimationClip& c, const char* part) {
    c.ScaleKeys(part).Key(0, Vec3(0.6f)).Key(0.3f, Vec3(1.06f)).Key(0.45f, Vec3(1)).Smooth();
}
}  // namespace

AnimationClip& ScreenIntro() {
    return Clip("coinchase/ScreenIntro", [](AnimationClip& c) {
        // The end screens keep the card and the score texts in two sibling elements, so both need
        // identical tracks to move as one piece. The pause screen has no "Base", hence CardIntro.
        for (const char* part : {"Card", "Base"}) DropIn(c, part);
    });
}

AnimationClip& CardIntro() {
    return Clip("coinchase/CardIntro", [](AnimationClip& c) { DropIn(c, "Card"); });
}

AnimationClip& PipHello() {
    return Clip("coinchase/pip/Hello", [](AnimationClip& c) {
        // A high hop, then a small bounce of 0.15. The full turn ends with the first landing at
        // 0.6, and the clip finishes in the pose where the idle begins.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.3f, Vec3{0, 0.9f, 0}).Key(0.6f, Vec3{0, 0, 0}).Key(0.8f, Vec3{0, 0.15f, 0})
            .Key(1.0f, Vec3{0, 0, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3{1.2f, 0.8f, 1.2f}).Key(0.3f, Vec3{0.9f, 1.15f, 0.9f}).Key(0.6f, Vec3{1.2f, 0.8f, 1.2f})
            .Key(1.0f, Vec3(1)).Smooth();
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(0.6f, Vec3{0, 360, 0});
        WingsAt(c, 0, 0);
        WingsAt(c, 0.3f, 60);
        WingsAt(c, 0.6f, 0);
    });
}

// This is the same clip the character's Idle state plays, so a change to it shows in the menu and
// in the game.
AnimationClip& PipIdle() { return CharacterIdle(); }

AnimationClip& PipDance() {
    return Clip("coinchase/pip/Dance", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // Two hops in a loop, to -0.2 and then to 0.2. The turn and roll reach their extremes
        // between hops, at 0, 0.5 and 1.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.25f, Vec3{-0.2f, 0.25f, 0}).Key(0.5f, Vec3{0, 0, 0})
            .Key(0.75f, Vec3{0.2f, 0.25f, 0}).Key(1.0f, Vec3{0, 0, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{0, -20, -10}).Key(0.5f, Vec3{0, 20, 10}).Key(1.0f, Vec3{0, -20, -10}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(1.0f, Vec3(1));
        WingsAt(c, 0, 20);
        WingsAt(c, 0.5f, 50);
        WingsAt(c, 1.0f, 20);
    });
}

AnimationClip& PipFlap() {
    return Clip("coinchase/pip/Flap", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        c.PositionKeys("Model").Key(0, Vec3{0, 0.1f, 0}).Key(0.3f, Vec3{0, 0.35f, 0}).Key(0.6f, Vec3{0, 0.1f, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3(0)).Key(0.6f, Vec3(0));
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.6f, Vec3(1));
        // Two wing beats fit in one bob of the body, as in Fly, but slower and without the forward
        // tilt.
        WingsAt(c, 0, 75);
        WingsAt(c, 0.15f, -5);
        WingsAt(c, 0.3f, 75);
        WingsAt(c, 0.45f, -5);
        WingsAt(c, 0.6f, 75);
    });
}

}  // namespace Scenes::GardenClips
