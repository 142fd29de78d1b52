/*
 * Steps each layer through the states of its controller and blends their clips into a pose.
 * Indices do the linking: a parameter's index picks its slot in values_, a layer's index its
 * LayerState, and firstState_ plus a state's index the channels of its clip. Bind rebuilds these
 * tables, so the setters, Play and Evaluate bind again when controller differs from bound_, while
 * the const getters answer with the new controller's defaults. Evaluate first moves time and picks
 * transitions, then has ApplyPose sample the result.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace Platform {
namespace {

// GetCurrentStateName returns a reference, so the case without a state needs a string that
// outlives the call.
const std::string kNoState;

}  // namespace

// The copy takes over parameter values and play positions, but the copied channels still refer to
// the source's objects. Unbind drops them, so the next Begin looks the paths up from the copy's
// own object.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      speed(other.speed),
      bound_(other.bound_),
      values_(other.values_),
      layers_(other.layers_),
      firstState_(other.firstState_),
      channels_(other.channels_),
      blender_(other.blender_) {
    blender_.Unbind();
}

void Animator::Bind() {
    bound_ = controller;
    values_.clear();
    layers_.clear();
    firstState_.clear();
    channels_.clear();
    // Channel numbers count within one blender, so a new controller starts with an empty one and
    // binds its clips afresh.
    blender_ = PoseBlender();
    if (!bound_) return;
    for (const auto& p : bound_->parameters()) values_.push_back(p.defaultValue);
    for (const auto& layer : bound_->layers()) {
        // channels_ is flat over the layers: with layers of 3 and 2 states firstState_ is {0, 3},
        // and state 1 of layer 1 sits at 3 + 1 = 4. A state without a clip still adds an empty
        // entry, or later states would shift.
        firstState_.push_back(channels_.size());
        for (const auto& s : layer.states) channels_.push_back(s.clip ? blender_.Bind(*s.clip) : std::vector<std::uint16_t>());
        LayerState l;
        l.state = layer.states.empty() ? -1 : 0;
        layers_.push_back(l);
    }
}

void Animator::OnEnable() { Bind(); }

// Searches controller, not bound_: the setters bind first so that the index fits values_, and
// Value makes the check itself.
int Animator::Parameter(std::string_view name) const {
    const Name key = Name::Find(name);
    const int i = controller && !key.empty() ? controller->FindParameter(key) : -1;
    if (i < 0) {
        const Name warnedName(name);
        if (std::find(warned_.begin(), warned_.end(), warnedName) == warned_.end()) {
            warned_.push_back(warnedName);
            Log::Warning("Animator of " + gameObject().Path() + " has no parameter \"" + std::string(name) + "\"");
        }
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (controller != bound_) Bind();
    if (const int i = Parameter(name); i >= 0) values_[std::size_t(i)] = value;
}

float Animator::Value(int parameter) const {
    if (parameter < 0) return 0;
    // A controller set since the last frame has not been bound yet: its defaults hold.
    if (controller != bound_) return controller->parameters()[std::size_t(parameter)].defaultValue;
    return values_[std::size_t(parameter)];
}

float Animator::GetFloat(std::string_view name) const { return Value(Parameter(name)); }

void Animator::SetBool(std::string_view name, bool value) {
    if (controller != bound_) Bind();
    // Bools share values_ with the floats as 1 and 0; GetBool and the IfTrue condition take
    // whatever is not 0 as true.
    if (const int i = Parameter(name); i >= 0) values_[std::size_t(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const { return Value(Parameter(name)) != 0; }

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (controller != bound_) Bind();
    const Name key = Name::Find(stateName);
    int found = -1, state = -1;
    if (bound_) {
        const int count = int(bound_->layers().size());
        // A layer of -1 walks through them all, otherwise the loop makes one pass at most. With 3
        // layers, layer 5 gives an end of min(6, 3) = 3 and no pass, which ends in the warning
        // below.
        for (int i = layer < 0 ? 0 : layer; i < (layer < 0 ? count : std::min(layer + 1, count)); ++i)
            if ((state = bound_->FindState(i, key)) >= 0) {
                found = i;
                break;
            }
    }
    if (found < 0) {
        Log::Warning("Animator of " + gameObject().Path() + " has no state \"" + std::string(stateName) + "\"");
        return;
    }
    LayerState& l = layers_[std::size_t(found)];
    const auto& s = bound_->layers()[std::size_t(found)].states[std::size_t(state)];
    l.state = state;
    // Time is kept in seconds: 0.5 of a state 1.2 s long starts at 0.6.
    l.time = (std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * s.length;
    // Ends a running cross-fade, so the new state shows at full weight at once.
    l.previous = -1;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller || layer < 0 || layer >= int(controller->layers().size())) return info;
    // Before its first activation (or right after a new controller was set) a layer is in its first state.
    const bool bound = controller == bound_;
    const int state = bound ? layers_[std::size_t(layer)].state : 0;
    const auto& states = controller->layers()[std::size_t(layer)].states;
    if (state < 0 || state >= int(states.size())) return info;
    const auto& s = states[std::size_t(state)];
    const float time = bound ? layers_[std::size_t(layer)].time : 0.0f;
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.normalizedTime = s.length > 0 ? time / s.length : 1.0f;
    return info;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    return info.name.empty() ? kNoState : info.name.str();
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    return GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

bool Animator::Holds(const AnimatorController::Transition& t, float normalized) const {
    // Negative means no time limit. A transition with conditions and no exit time may thus fire at
    // once, one without conditions waits for 1. In a looping state the fraction grows past 1, so
    // an exit time of 0.5 delays the first pass only.
    const float exitTime = t.exitTime >= 0 ? t.exitTime : (t.conditions.empty() ? 1.0f : -1.0f);
    if (exitTime >= 0 && normalized < exitTime) return false;
    for (const auto& c : t.conditions) {
        const float v = values_[std::size_t(c.parameter)];
        switch (c.mode) {
            case ConditionMode::Greater:
                // Tested in the negated form, so a NaN value fails Greater and Less alike.
                if (!(v > c.threshold)) return false;
                break;
            case ConditionMode::Less:
                if (!(v < c.threshold)) return false;
                break;
            case ConditionMode::IfTrue:
                if (v == 0) return false;
                break;
            case ConditionMode::IfFalse:
                if (v != 0) return false;
                break;
        }
    }
    return true;
}

float Animator::SampleTime(const AnimatorController::State& s, float time) const {
    const float length = s.clip ? s.clip->length() : 0.0f;
    if (length <= 0) return 0;
    // A clip of 0.5 s in a state of 1 s runs at half speed: 0.6 s in the state samples the clip at
    // 0.3.
    const float scaled = time * length / (s.length > 0 ? s.length : length);  // the clip fills the state
    if (!s.loop) return std::clamp(scaled, 0.0f, length);
    // fmod keeps the sign, so time running backwards needs the shift: -0.1 in a clip of 0.5 s
    // becomes 0.4.
    const float r = std::fmod(scaled, length);
    return r < 0 ? r + length : r;
}

void Animator::Evaluate(float dt) {
    if (controller != bound_) Bind();
    if (!bound_) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerState& l = layers_[i];
        if (l.state < 0) continue;
        const auto& states = bound_->layers()[i].states;
        const auto& s = states[std::size_t(l.state)];
        l.time += dt * speed * s.speed;
        if (l.previous >= 0) {
            l.previousTime += dt * speed * states[std::size_t(l.previous)].speed;
            // The fade counts plain dt, so neither speed changes how long it takes.
            l.fade += dt;
            if (l.fade >= l.fadeLength) l.previous = -1;
        }
        const float normalized = s.length > 0 ? l.time / s.length : 1.0f;
        for (const auto& t : s.transitions) {
            if (!Holds(t, normalized)) continue;
            // Without a duration or a clip to fade from, the change is a cut. A fade still running
            // is replaced: only the state left now fades out.
            l.previous = t.duration > 0 && states[std::size_t(l.state)].clip ? l.state : -1;
            // Must be copied before l.time is reset below, so the old clip goes on from where it
            // was.
            l.previousTime = l.time;
            l.fade = 0;
            l.fadeLength = t.duration;
            l.state = t.to;
            l.time = 0;
            break;
        }
    }
    ApplyPose();
}

// Layers apply in order, each over the pose the ones before it left, in the channels it animates.
void Animator::ApplyPose() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const LayerState& l = layers_[i];
        if (l.state < 0) continue;
        const auto& states = bound_->layers()[i].states;
        const auto& s = states[std::size_t(l.state)];
        const bool fading = l.previous >= 0;
        if (!s.clip && !fading) continue;
        // One Begin and Apply per layer, so the base that this layer blends over is what the
        // layers before it wrote.
        blender_.Begin(gameObject());
        // fadeLength is above 0 here, as Evaluate starts a fade only for such a duration. At 0.1 s
        // of 0.4 the new clip weighs 0.25 and the old one 0.75.
        const float w = fading ? std::clamp(l.fade / l.fadeLength, 0.0f, 1.0f) : 1.0f;
        if (fading) {
            const auto& p = states[std::size_t(l.previous)];
            blender_.Accumulate(*p.clip, channels_[firstState_[i] + std::size_t(l.previous)],
                                SampleTime(p, l.previousTime), 1 - w);
        }
        // If the new state has no clip, the total weight stays at 1 - w and Apply fills the rest
        // from the object's present pose.
        if (s.clip) blender_.Accumulate(*s.clip, channels_[firstState_[i] + std::size_t(l.state)], SampleTime(s, l.time), w);
        blender_.Apply();
    }
}

}  // namespace Platform
