/*
 * Plays named clips on one object and blends their poses. Play, CrossFade and Stop only change the
 * playback states; Evaluate then advances times and fades, applies the pose through ApplyPose, and
 * last stops the clips that have ended. States live in states_ and are found through byName_,
 * which maps a name to an index, so erasing or reordering states_ would break the lookup. Clips
 * set in the fields are registered by Awake, or earlier by the first lookup that needs them.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/log.h"

namespace Platform {
namespace {

// std::fmod keeps the sign of `v`, so negative times need the shift: -0.5 with `m` 2 gives 1.5.
// `m` must be above zero, which SampleTime ensures.
float PositiveMod(float v, float m) {
    const float r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

}  // namespace

// The time is not wrapped here, so a looping clip of length 2 at time 3 gives 1.5.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0 ? time / l : 0.0f;
}

// byName_ holds indices, not pointers, so the copied map fits the copied states_. The clips
// themselves are shared with the original, while playback times and weights are separate.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      clips(other.clips),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      states_(other.states_),
      byName_(other.byName_),
      blender_(other.blender_) {
    blender_.Unbind();
}

void Animation::AddClip(AnimationClip* added) {
    if (added) AddClip(added, added->name);
}

void Animation::AddClip(AnimationClip* added, std::string_view newName) {
    if (!added) return;
    const Name key(newName);
    if (auto it = byName_.find(key); it != byName_.end()) {
        // Replacing a clip keeps the state's time, weight, speed and layer. The channels must be
        // bound again because they belong to the old clip.
        AnimationState& s = states_[it->second];
        s.clip = added;
        s.wrapMode = added->wrapMode;
        s.channels_ = blender_.Bind(*added);
        return;
    }
    AnimationState& s = states_.emplace_back(std::string(newName), added, added->wrapMode);
    s.channels_ = blender_.Bind(*added);
    byName_.emplace(key, states_.size() - 1);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip : FieldClip(name);
}

AnimationClip* Animation::FieldClip(std::string_view name) const {
    if (clip && clip->name == name) return clip;
    for (AnimationClip* c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) { return Find(name, false); }

int Animation::IndexOf(std::string_view name) const {
    const Name key = Name::Find(name);
    if (key.empty()) return -1;
    auto it = byName_.find(key);
    return it == byName_.end() ? -1 : int(it->second);
}

const AnimationState* Animation::Find(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &states_[std::size_t(i)];
}

// Unlike the const overload, this may register a field clip, so even GetState can add a state.
// IsPlaying uses the const one and changes nothing.
AnimationState* Animation::Find(std::string_view name, bool warn) {
    int i = IndexOf(name);
    // Clips set in the fields count before creation has registered them.
    if (i < 0 && FieldClip(name)) {
        AddClip(FieldClip(name));
        i = IndexOf(name);
    }
    if (i >= 0) return &states_[std::size_t(i)];
    if (warn) Log::Warning("Animation of " + gameObject().Path() + " has no clip \"" + std::string(name) + "\"");
    return nullptr;
}

void Animation::Play() {
    if (!clip) return;
    // Clips are found by name; an unnamed default clip cannot be, and must not send Play("")
    // back here.
    if (clip->name.empty()) {
        Log::Warning("Animation of " + gameObject().Path() + " has a default clip without a name");
        return;
    }
    Play(std::string_view(clip->name));
}

void Animation::Play(std::string_view name) {
    if (name.empty()) return Play();
    AnimationState* target = Find(name, true);
    if (!target) return;
    // Only the target's own layer is silenced; clips on other layers play on.
    for (AnimationState& s : states_)
        if (&s != target && s.layer == target->layer) StopState(s);
    target->enabled = true;
    target->weight = 1;
    // Cancels a fade under way, which would otherwise go on pulling the weight and could stop the
    // clip at its end.
    target->fadeRate_ = 0;
    target->stopAfterFade_ = false;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (name.empty() && clip) name = clip->name;
    // Written as a negation so that NaN, like zero and negative lengths, falls back to a plain
    // Play.
    if (!(fadeLength > 0)) return Play(name);
    AnimationState* target = Find(name, true);
    if (!target) return;
    // Weight per second: a fade of 0.5 seconds gives 2, so a frame of 0.1 seconds moves the weight
    // by 0.2.
    const float rate = 1 / fadeLength;
    for (AnimationState& s : states_) {
        if (&s == target || s.layer != target->layer || !s.enabled) continue;
        s.fadeTarget_ = 0;
        s.fadeRate_ = rate;
        s.stopAfterFade_ = true;
    }
    // A target that is already enabled keeps its time and weight, so one caught fading out at 0.4
    // climbs back from there without a jump.
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
    }
    target->fadeTarget_ = 1;
    target->fadeRate_ = rate;
    target->stopAfterFade_ = false;
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
    s.fadeRate_ = 0;
    s.stopAfterFade_ = false;
}

void Animation::Stop() {
    for (AnimationState& s : states_) StopState(s);
}

void Animation::Stop(std::string_view name) {
    if (name.empty()) return Stop();
    if (AnimationState* s = GetState(name)) StopState(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

// The state's own mode wins, then the component's, then Once, so callers never get Default back.
WrapMode Animation::ModeOf(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (wrapMode != WrapMode::Default) return wrapMode;
    return WrapMode::Once;
}

// Maps the running time into the clip without changing it. With length 2, time 5 loops to 1, and
// PingPong folds time 3 back to 1.
float Animation::SampleTime(const AnimationState& s) const {
    const float length = s.length();
    if (length <= 0) return 0;
    switch (ModeOf(s)) {
        case WrapMode::Loop: return PositiveMod(s.time, length);
        case WrapMode::PingPong: {
            const float t = PositiveMod(s.time, 2 * length);
            return t <= length ? t : 2 * length - t;
        }
        default: return std::clamp(s.time, 0.0f, length);
    }
}

void Animation::Sample() { ApplyPose(); }

// Layers apply from the lowest up, each over the pose the ones below left: a layer's weight
// decides how much of that pose it replaces, in the channels it animates. Weights within a layer
// that sum above 1 are scaled down to 1.
void Animation::ApplyPose() {
    auto counts = [](const AnimationState& s) { return s.enabled && s.clip && s.weight > 0; };
    long long done = LLONG_MIN;  // layers up to here are applied
    for (;;) {
        long long layer = LLONG_MAX;
        long long above = LLONG_MAX;  // the next layer after `layer`, if any
        float sum = 0;
        // One pass finds the lowest layer not yet applied, its weight sum and the layer after it.
        // For layers 5, 2, 3 it ends with `layer` 2 and `above` 3; the sum restarts whenever a
        // lower layer turns up.
        for (const AnimationState& s : states_) {
            if (!counts(s) || s.layer <= done) continue;
            if (s.layer < layer) {
                above = layer;
                layer = s.layer;
                sum = 0;
            } else if (s.layer > layer) {
                above = std::min<long long>(above, s.layer);
            }
            if (s.layer == layer) sum += s.weight;
        }
        if (layer == LLONG_MAX) return;
        // Weights 1 and 0.5 sum to 1.5 and become about 0.67 and 0.33. A lone weight of 0.3 stays
        // 0.3.
        const float scale = sum > 1 ? 1 / sum : 1.0f;
        blender_.Begin(gameObject());
        for (const AnimationState& s : states_)
            if (counts(s) && s.layer == layer) blender_.Accumulate(*s.clip, s.channels_, SampleTime(s), s.weight * scale);
        blender_.Apply();
        if (above == LLONG_MAX) return;
        done = layer;
    }
}

void Animation::Evaluate(float dt) {
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        if (s.fadeRate_ > 0) {
            const float step = s.fadeRate_ * dt;
            // Clamping lands the weight exactly on the target, which is what makes the equality
            // test below reliable.
            s.weight = s.weight < s.fadeTarget_ ? std::min(s.weight + step, s.fadeTarget_)
                                                : std::max(s.weight - step, s.fadeTarget_);
            if (s.weight == s.fadeTarget_) s.fadeRate_ = 0;
        }
    }
    ApplyPose();
    // Ends come after the pose, so a clip that ends this frame shows its last pose.
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        // Checked before the wrap mode, so a faded-out looping clip stops too.
        if (s.stopAfterFade_ && s.fadeRate_ == 0 && s.weight <= 0) {
            StopState(s);
            continue;
        }
        const WrapMode mode = ModeOf(s);
        if (mode != WrapMode::Once) continue;
        const float length = s.length();
        // The test follows the playing direction. A Once clip played backwards needs its time set
        // above 0 first, as from 0 it stops at its first Evaluate.
        if ((s.speed >= 0 && s.time >= length) || (s.speed < 0 && s.time <= 0)) StopState(s);
    }
}

void Animation::Awake() {
    // GetState itself registers a field clip it finds by name. A name already taken keeps its
    // clip, so `clip` wins over a namesake in `clips`.
    if (clip && !GetState(clip->name)) AddClip(clip);
    for (AnimationClip* c : clips)
        if (c && !GetState(c->name)) AddClip(c);
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

}  // namespace Platform
