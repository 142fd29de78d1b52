// The state-machine animation of an object: runs an AnimatorController with its own parameter
// values and, per layer, a current state and the time spent in it. Evaluated after Update with
// the frame's game time by the animation system: each layer tries the transitions of its current
// state (one per frame) and plays the state's clip on the object, cross-fading over a transition's
// duration. Becoming active puts every layer in its first state and the parameters at their
// defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/pose_blender.h"
#include "platform/core/game_object.h"

namespace Platform {

struct AnimatorStateInfo {
    Name name;                 // empty when the layer has no state
    float normalizedTime = 0;  // time in the state over its length; passes 1 for a looping state
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return !name.empty() && name == Name::Find(stateName); }
};

class Animator : public Component {
    POCKET_COMPONENT(Animator)
public:
    AnimatorController* controller = nullptr;
    float speed = 1;  // on every layer's time

    Animator() = default;
    Animator(const Animator& other);

    // Parameters by name; an unknown name writes one warning and reads as 0 / false.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Enters state `stateName` at `normalizedTime` of its length, on `layer`, or with layer -1 on
    // the first layer that has such a state (a warning when none has).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);

    // The current state of `layer`.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const std::string& GetCurrentStateName(int layer) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;
    int layerCount() const { return int(layers_.size()); }

    // Advances every layer by `dt` seconds and applies the states' clips (the animation system).
    void Evaluate(float dt);

    void OnEnable() override;

    static void Describe(ClassBuilder<Animator>& b) {
        b.EngineComponent();
        b.Field("controller", &Animator::controller);
        b.Field("speed", &Animator::speed);
        b.Op("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::PlayFromStart));
    }

private:
    struct LayerState {
        int state = -1;
        float time = 0;  // seconds in the state
        int previous = -1;  // the state a running cross-fade leaves
        float previousTime = 0;
        float fade = 0;  // seconds into the cross-fade
        float fadeLength = 0;
    };
    void PlayFromStart(std::string_view stateName) { Play(stateName); }
    void Bind();  // takes `controller`: first states, default parameter values
    int Parameter(std::string_view name) const;
    float Value(int parameter) const;
    bool Holds(const AnimatorController::Transition& t, float normalized) const;
    float SampleTime(const AnimatorController::State& s, float time) const;
    void ApplyPose();

    AnimatorController* bound_ = nullptr;  // the controller the fields below belong to
    std::vector<float> values_;
    std::vector<LayerState> layers_;
    std::vector<std::size_t> firstState_;                // per layer: where its states start in channels_
    std::vector<std::vector<std::uint16_t>> channels_;  // per state of every layer: its clip's blender channels
    mutable std::vector<Name> warned_;
    PoseBlender blender_;
};

}  // namespace Platform
