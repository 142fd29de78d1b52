// The legacy clip animation of an object: clips registered by name, each with its playback state,
// played, cross-faded, stopped and sampled. The animation system evaluates every active Animation
// after Update with the frame's game time (so a paused game holds its poses).
//
// Playing a clip stops the other clips of its layer; a cross-fade fades them out while the new
// clip fades in. A clip that is played while it plays already goes on where it is. A clip in the
// Once mode stops at its end (at its start when its speed is negative) and rewinds; the object
// keeps the last pose.
#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/pose_blender.h"
#include "platform/core/game_object.h"

namespace Platform {

class Animation : public Component {
    POCKET_COMPONENT(Animation)
public:
    AnimationClip* clip = nullptr;        // the default clip
    std::vector<AnimationClip*> clips;    // further clips, registered at creation under their names
    bool playAutomatically = true;        // play the default clip whenever the component becomes active
    WrapMode wrapMode = WrapMode::Default;  // for clips whose own mode is Default; Default: Once

    Animation() = default;
    Animation(const Animation& other);

    // Registers `clip` under its own name, or `newName`; a name taken already gets the new clip.
    void AddClip(AnimationClip* added);
    void AddClip(AnimationClip* added, std::string_view newName);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return int(states_.size()); }

    // Plays the default clip, or the clip registered under `name` (a warning when there is none).
    void Play();
    void Play(std::string_view name);
    // Fades the clip `name` in over `fadeLength` seconds and the other clips of its layer out.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops every clip, or the one named; stopped clips rewind.
    void Stop();
    void Stop(std::string_view name);
    // Applies the pose of the playing clips at their current times now.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // The state of the clip registered under `name`, or nullptr.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    std::deque<AnimationState>& states() { return states_; }

    // Advances the playing clips by `dt` seconds and applies their pose (the animation system).
    void Evaluate(float dt);

    void Awake() override;
    void OnEnable() override;

    static void Describe(ClassBuilder<Animation>& b) {
        b.EngineComponent();
        b.Field("clip", &Animation::clip);
        b.Field("clips", &Animation::clips);
        b.Field("playAutomatically", &Animation::playAutomatically);
        b.Field("wrapMode", &Animation::wrapMode);
        b.Op("Play", static_cast<void (Animation::*)(std::string_view)>(&Animation::Play));
        b.Op("CrossFade", static_cast<void (Animation::*)(std::string_view)>(&Animation::CrossFadeDefault));
        b.Op("Stop", static_cast<void (Animation::*)(std::string_view)>(&Animation::Stop));
        b.Op("Sample", &Animation::Sample);
    }

private:
    void CrossFadeDefault(std::string_view name) { CrossFade(name, 0.3f); }
    int IndexOf(std::string_view name) const;  // -1 when no clip has that name
    AnimationClip* FieldClip(std::string_view name) const;  // `clip` or one of `clips` by name
    AnimationState* Find(std::string_view name, bool warn);
    const AnimationState* Find(std::string_view name) const;
    WrapMode ModeOf(const AnimationState& s) const;
    float SampleTime(const AnimationState& s) const;
    void StopState(AnimationState& s);
    void ApplyPose();

    std::deque<AnimationState> states_;  // a deque keeps states in place as clips are added
    std::unordered_map<Name, std::size_t> byName_;
    PoseBlender blender_;
};

}  // namespace Platform
