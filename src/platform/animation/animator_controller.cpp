/*
 * Builds the state machine as plain data, through handles whose calls can be chained. Transitions
 * and conditions refer to states and parameters by index, so those must be added first; the
 * indices hold because the lists are only appended to. A refused state or transition yields an
 * inert handle on which further calls do nothing, so authoring code needs no checks.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace Platform {

void AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type, float value) {
    const Name key(name);
    // The first parameter of a name stays, with its type and default; a second one would be out of
    // reach, as the search stops at the first match.
    if (FindParameter(key) >= 0) {
        Log::Warning("Animator controller \"" + this->name + "\" already has a parameter \"" + std::string(name) + "\"");
        return;
    }
    parameters_.push_back({key, type, value});
}

void AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    AddParameter(name, AnimatorParameterType::Float, std::isfinite(defaultValue) ? defaultValue : 0.0f);
}

void AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    AddParameter(name, AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

AnimatorController::LayerKeys AnimatorController::AddLayer(std::string_view name) {
    layers_.push_back(Layer{std::string(name), {}});
    // The handle holds the layer's index rather than a pointer, so it survives layers_ growing.
    return LayerKeys(*this, int(layers_.size()) - 1);
}

int AnimatorController::FindParameter(Name name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindState(int layer, Name name) const {
    // An empty name finds nothing, so callers can pass on the result of Name::Find unchecked.
    if (layer < 0 || layer >= int(layers_.size()) || name.empty()) return -1;
    const auto& states = layers_[std::size_t(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

AnimatorController::StateKeys AnimatorController::LayerKeys::AddState(std::string_view name, float length,
                                                                       AnimationClip* clip) {
    // Reached through layer(index), which does not check its index.
    if (layer_ < 0 || layer_ >= int(c_.layers_.size())) return StateKeys(c_, -1, -1);
    auto& states = c_.layers_[std::size_t(layer_)].states;
    const Name key(name);
    if (c_.FindState(layer_, key) >= 0) {
        Log::Warning("Animator controller \"" + c_.name + "\" already has a state \"" + std::string(name) + "\"");
        // Inert rather than a handle to the existing state, so the chained calls cannot alter that
        // one.
        return StateKeys(c_, -1, -1);
    }
    // Zero, negative and non-finite lengths count as not given; the state's default of 1 then
    // stands until a clip brings its own.
    const bool given = std::isfinite(length) && length > 0;
    State state;
    state.name = key;
    state.lengthGiven = given;
    if (given) state.length = length;
    states.push_back(state);
    StateKeys keys(c_, layer_, int(states.size()) - 1);
    // Goes through the handle because Clip works on the stored state, so it has to follow the
    // push_back.
    keys.Clip(clip);
    return keys;
}

AnimatorController::TransitionKeys AnimatorController::LayerKeys::AddTransition(std::string_view from,
                                                                                std::string_view to) {
    const int a = c_.FindState(layer_, Name::Find(from));
    const int b = c_.FindState(layer_, Name::Find(to));
    if (a < 0 || b < 0) {
        // When both names are unknown, the warning names `from`.
        Log::Warning("Animator controller \"" + c_.name + "\" has no state \"" + std::string(a < 0 ? from : to) +
                     "\" for a transition");
        return TransitionKeys(c_, nullptr);
    }
    auto& transitions = c_.layers_[std::size_t(layer_)].states[std::size_t(a)].transitions;
    Transition t;
    t.to = b;
    transitions.push_back(t);
    return TransitionKeys(c_, &transitions.back());
}

AnimatorController::State* AnimatorController::StateKeys::state() {
    // Looked up anew on each call, so the handle stays usable after more states are added and the
    // vector moves.
    if (layer_ < 0) return nullptr;
    return &c_.layers_[std::size_t(layer_)].states[std::size_t(state_)];
}

AnimatorController::StateKeys& AnimatorController::StateKeys::Loop(bool loop) {
    if (State* s = state()) s->loop = loop;
    return *this;
}

AnimatorController::StateKeys& AnimatorController::StateKeys::Clip(AnimationClip* clip) {
    if (State* s = state()) {
        s->clip = clip;
        // The length is read once, here: keys added to the clip later leave the state's length as
        // it is, and the Animator then fits the longer clip into it.
        if (!s->lengthGiven && clip && clip->length() > 0) s->length = clip->length();
    }
    return *this;
}

AnimatorController::StateKeys& AnimatorController::StateKeys::Speed(float speed) {
    if (State* s = state()) s->speed = std::isfinite(speed) ? speed : 1.0f;
    return *this;
}

AnimatorController::TransitionKeys& AnimatorController::TransitionKeys::When(std::string_view parameter,
                                                                             ConditionMode mode, float threshold) {
    if (!t_) return *this;
    const int p = c_.FindParameter(Name::Find(parameter));
    if (p < 0) {
        Log::Warning("Animator controller \"" + c_.name + "\" has no parameter \"" + std::string(parameter) + "\"");
        return *this;
    }
    // The index is also the parameter's slot in each Animator's values. IfTrue and IfFalse ignore
    // the threshold.
    t_->conditions.push_back({p, mode, threshold});
    return *this;
}

AnimatorController::TransitionKeys& AnimatorController::TransitionKeys::ExitTime(float normalized) {
    // Clamped because a negative exit time means none: ExitTime(-0.5) is stored as 0, which a
    // state playing forwards has reached at once.
    if (t_ && std::isfinite(normalized)) t_->exitTime = std::max(normalized, 0.0f);
    return *this;
}

AnimatorController::TransitionKeys& AnimatorController::TransitionKeys::Duration(float seconds) {
    // 0 makes the Animator cut to the next state without a fade.
    if (t_ && std::isfinite(seconds)) t_->duration = std::max(seconds, 0.0f);
    return *this;
}

}  // namespace Platform
