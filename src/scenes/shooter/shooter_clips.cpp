/*
 * Authors the shooter's motions as keyframe tracks, each clip registered with Resources under its
 * own string key. Tracks address child objects by path, so a clip moves only the named child and
 * the game object stays free for gameplay code. Clips that follow each other on one model meet at
 * the same rest pose, position zero and scale one for walkers, so a change of clip at rest does
 * not jump.
 */
#include "scenes/shooter/shooter_clips.h"

#include "platform/animation/animation_clip.h"
#include "platform/resources/resources.h"

namespace Scenes::ShooterClips {

using namespace Platform;

namespace {
// The key is the clip's identity: anything that makes two clips differ has to show in it, or both
// would ask for the same resource.
template <class Fill>
AnimationClip& Clip(const char* key, Fill&& fill) {
    return Resources::Make<AnimationClip>(key, std::forward<Fill>(fill));
}
// White like kOpaque, so a fade between the two changes alpha alone and does not darken the text
// on the way.
const Color kClear{1, 1, 1, 0};
const Color kOpaque{1, 1, 1, 1};
}  // namespace

AnimationClip& EnemySpawn() {
    return Clip("shooter/EnemySpawn", [](AnimationClip& c) {
        // Overshoots to 0.15 above the ground at 0.45 s, then settles at zero by 0.6 s; the scale
        // below peaks at 1.1 at the same moment.
        c.PositionKeys("Model").Key(0, Vec3{0, -1.2f, 0}).Key(0.45f, Vec3{0, 0.15f, 0}).Key(0.6f, Vec3{0, 0, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(0.2f)).Key(0.45f, Vec3(1.1f)).Key(0.6f, Vec3(1)).Smooth();
    });
}

AnimationClip& EnemyMove() {
    return Clip("shooter/EnemyMove", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // First and last keys are equal in all three tracks, so the loop has no visible seam.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.25f, Vec3{0, 0.18f, 0}).Key(0.5f, Vec3{0, 0, 0}).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{0, 0, -8}).Key(0.25f, Vec3{0, 0, 8}).Key(0.5f, Vec3{0, 0, -8}).Smooth();
        // Holds the scale at one, which clears any squash left by a hurt or attack clip that was
        // cut short.
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.5f, Vec3(1));
    });
}

AnimationClip& EnemyHurt(const std::string& kind, Color skin) {
    // The skin is not part of the key, so one kind must keep to one skin.
    return Clip(("shooter/" + kind + "/Hurt").c_str(), [&](AnimationClip& c) {
        c.ColorKeys("Model/Body").Key(0, Color{1, 1, 1, 1}).Key(0.08f, Color{1, 1, 1, 1}).Key(0.3f, skin);
        c.ScaleKeys("Model").Key(0, Vec3{1.35f, 0.6f, 1.35f}).Key(0.12f, Vec3{0.85f, 1.2f, 0.85f}).Key(0.3f, Vec3(1)).Smooth();
        // Knocks the model 0.25 backwards and lets it slide home; the enemy's real position is
        // untouched.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, -0.25f}).Key(0.3f, Vec3{0, 0, 0});
        // Constant zero rotation levels the sideways tilt, up to 8 degrees, that the walk may have
        // left.
        c.RotationKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.3f, Vec3{0, 0, 0});
    });
}

AnimationClip& EnemyAttack() {
    return Clip("shooter/EnemyAttack", [](AnimationClip& c) {
        // Out in 0.12 s and back in 0.23 s, so the strike is quicker than the recovery.
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.12f, Vec3{0, 0.3f, 0.7f}).Key(0.35f, Vec3{0, 0, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.12f, Vec3(1.3f)).Key(0.35f, Vec3(1));
    });
}

AnimationClip& BossSpawn() {
    return Clip("shooter/BossSpawn", [](AnimationClip& c) {
        // Falls from 4 above, lands at 0.8 s, bounces to 0.25 and rests at 1.2 s. The flattest
        // scale key sits at 0.8 s too, so the squash reads as the impact.
        c.PositionKeys("Model").Key(0, Vec3{0, 4, 0}).Key(0.8f, Vec3{0, 0, 0}).Key(0.95f, Vec3{0, 0.25f, 0}).Key(1.2f, Vec3{0, 0, 0});
        c.ScaleKeys("Model").Key(0, Vec3(0.6f)).Key(0.8f, Vec3{1.25f, 0.75f, 1.25f}).Key(1.2f, Vec3(1)).Smooth();
        c.RotationKeys("Model").Key(0, Vec3{0, 0, 0}).Key(1.2f, Vec3{0, 360, 0}).Smooth();
    });
}

AnimationClip& UnitSpawn() {
    return Clip("shooter/UnitSpawn", [](AnimationClip& c) {
        // The same fall and bounce as the boss's, but from 3 above and over in 0.7 s; the squash
        // key again shares the landing time, 0.4 s.
        c.PositionKeys("Model").Key(0, Vec3{0, 3, 0}).Key(0.4f, Vec3{0, 0, 0}).Key(0.55f, Vec3{0, 0.1f, 0}).Key(0.7f, Vec3{0, 0, 0});
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.4f, Vec3{1.2f, 0.8f, 1.2f}).Key(0.7f, Vec3(1)).Smooth();
    });
}

AnimationClip& UnitIdle() {
    return Clip("shooter/UnitIdle", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // These are local positions, not offsets: the turret bobs between 0.55 and 0.62, whatever
        // height it was built at.
        c.PositionKeys("Model/Turret").Key(0, Vec3{0, 0.55f, 0}).Key(0.8f, Vec3{0, 0.62f, 0}).Key(1.6f, Vec3{0, 0.55f, 0}).Smooth();
    });
}

AnimationClip& UnitDie() {
    return Clip("shooter/UnitDie", [](AnimationClip& c) {
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.15f, Vec3(1.25f)).Key(0.8f, Vec3(0.05f)).Smooth();
        // One and a half turns while shrinking to a twentieth of its size.
        c.RotationKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.8f, Vec3{0, 540, 0});
        c.PositionKeys("Model").Key(0, Vec3{0, 0, 0}).Key(0.8f, Vec3{0, -0.4f, 0});
    });
}

AnimationClip& ItemSpawn() {
    return Clip("shooter/ItemSpawn", [](AnimationClip& c) {
        c.ScaleKeys("Model").Key(0, Vec3(0)).Key(0.25f, Vec3(1.3f)).Key(0.4f, Vec3(1)).Smooth();
        // Holds the height at 0.6, where ItemIdle starts, so the item does not hop when the idle
        // clip takes over.
        c.PositionKeys("Model").Key(0, Vec3{0, 0.6f, 0}).Key(0.4f, Vec3{0, 0.6f, 0});
    });
}

AnimationClip& ItemIdle() {
    return Clip("shooter/ItemIdle", [](AnimationClip& c) {
        c.wrapMode = WrapMode::Loop;
        // One turn in 2 s, 180 degrees a second; left unsmoothed so the spin keeps its pace across
        // the loop's seam.
        c.RotationKeys("Model").Key(0, Vec3{0, 0, 0}).Key(2, Vec3{0, 360, 0});
        c.PositionKeys("Model").Key(0, Vec3{0, 0.6f, 0}).Key(1, Vec3{0, 0.9f, 0}).Key(2, Vec3{0, 0.6f, 0}).Smooth();
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(2, Vec3(1));
    });
}

AnimationClip& ItemVanish() {
    return Clip("shooter/ItemVanish", [](AnimationClip& c) {
        // Reaches zero size at 0.5 s, so it has to start at least that long before the item is
        // removed.
        c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.1f, Vec3(1.2f)).Key(0.5f, Vec3(0)).Smooth();
    });
}

AnimationClip& PopupRise(const std::string& popup, Color color) {
    return Clip(("shooter/" + popup + "/Rise").c_str(), [&](AnimationClip& c) {
        // Fades to the same red, green and blue with zero alpha, so the text keeps its hue as it
        // disappears.
        c.ColorKeys("Text").Key(0, color).Key(0.6f, color).Key(0.9f, Color{color.r, color.g, color.b, 0});
        c.PositionKeys("Text").Key(0, Vec3{0, 1.2f, 0}).Key(0.9f, Vec3{0, 2.6f, 0}).Smooth();
        c.ScaleKeys("Text").Key(0, Vec3(0.3f)).Key(0.15f, Vec3(1.3f)).Key(0.3f, Vec3(1)).Key(0.7f, Vec3(1)).Key(0.9f, Vec3(0));
    });
}

AnimationClip& DebrisShrink() {
    // No child path here, unlike the other clips: the track scales the animated object itself.
    return Clip("shooter/DebrisShrink", [](AnimationClip& c) { c.ScaleKeys().Key(0, Vec3(1)).Key(0.5f, Vec3(0)); });
}

AnimationClip& Announce() {
    return Clip("shooter/Announce", [](AnimationClip& c) {
        c.ScaleKeys("Text").Key(0, Vec3(0.4f)).Key(0.25f, Vec3(1.15f)).Key(0.4f, Vec3(1)).Key(2.0f, Vec3(1)).Key(2.3f, Vec3(1.4f));
        c.ColorKeys("Text").Key(0, kClear).Key(0.2f, kOpaque).Key(2.0f, kOpaque).Key(2.3f, kClear);
        // Shares its key times with the text's colour, so band and text come and go together;
        // black peaks at 0.45 alpha to keep the arena visible.
        c.ColorKeys("Band").Key(0, Color{0, 0, 0, 0}).Key(0.2f, Color{0, 0, 0, 0.45f}).Key(2.0f, Color{0, 0, 0, 0.45f}).Key(2.3f, Color{0, 0, 0, 0});
    });
}

AnimationClip& ReadyGo() {
    return Clip("shooter/ReadyGo", [](AnimationClip& c) {
        c.ColorKeys("Stage").Key(0, kClear).Key(0.2f, kOpaque).Key(1.0f, kOpaque).Key(1.2f, kClear);
        c.ScaleKeys("Stage").Key(0, Vec3(0.6f)).Key(0.2f, Vec3(1)).Key(1.2f, Vec3(1.1f));
        // GO! starts to appear at 1.1 s, while the stage name is still fading until 1.2 s, so the
        // two overlap briefly. Its scale waits at 0.3 until then.
        c.ColorKeys("Go").Key(0, kClear).Key(1.1f, kClear).Key(1.25f, kOpaque).Key(1.8f, kOpaque).Key(2.1f, kClear);
        c.ScaleKeys("Go").Key(0, Vec3(0.3f)).Key(1.1f, Vec3(0.3f)).Key(1.3f, Vec3(1.3f)).Key(1.5f, Vec3(1)).Key(2.1f, Vec3(1.6f));
    });
}

}  // namespace Scenes::ShooterClips
