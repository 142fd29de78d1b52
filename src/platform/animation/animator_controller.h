// The state machine of a state-machine animation: float and bool parameters, and layers of
// states (a name, a length, optionally a clip) joined by transitions. A transition fires when all
// its conditions hold, and, if it has an exit time, once the state has played that fraction of
// its length; a transition with no conditions leaves at the state's end (exit time 1). The first
// state added to a layer is where the layer starts.
//
//   AnimatorController& c = Resources::Make<AnimatorController>("coinchase/Enemy", [](AnimatorController& c) {
//       c.AddFloat("Speed");
//       c.AddBool("IsFlying");
//       AnimatorController::LayerKeys base = c.AddLayer("Base Layer");
//       base.AddState("Spawn", 1.2f);
//       base.AddState("Walk", 0.8f).Loop();
//       base.AddState("Fly", 0.5f).Loop().Clip(flap);
//       base.AddTransition("Spawn", "Walk");
//       base.AddTransition("Walk", "Fly").WhenTrue("IsFlying");
//       base.AddTransition("Fly", "Walk").WhenFalse("IsFlying");
//   });
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/name.h"
#include "platform/resources/asset.h"

namespace Platform {

enum class AnimatorParameterType { Float, Bool };
enum class ConditionMode { Greater, Less, IfTrue, IfFalse };

class AnimatorController : public Asset {
public:
    struct Parameter {
        Name name;
        AnimatorParameterType type;
        float defaultValue;  // bools: 0 or 1
    };
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1;  // normalized; negative: none
        float duration = 0;   // seconds over which the clips cross-fade
    };
    struct State {
        Name name;
        float length = 1;
        AnimationClip* clip = nullptr;
        float speed = 1;
        bool loop = false;
        bool lengthGiven = false;  // else the clip's length
        std::vector<Transition> transitions;  // leaving this state, tried in order
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
    };

    class StateKeys {
    public:
        StateKeys& Loop(bool loop = true);
        StateKeys& Clip(AnimationClip* clip);  // its length becomes the state's unless one was given
        StateKeys& Speed(float speed);

    private:
        friend class AnimatorController;
        StateKeys(AnimatorController& c, int layer, int state) : c_(c), layer_(layer), state_(state) {}
        State* state();
        AnimatorController& c_;
        int layer_, state_;
    };
    class TransitionKeys {
    public:
        TransitionKeys& When(std::string_view parameter, ConditionMode mode, float threshold = 0);
        TransitionKeys& WhenTrue(std::string_view parameter) { return When(parameter, ConditionMode::IfTrue); }
        TransitionKeys& WhenFalse(std::string_view parameter) { return When(parameter, ConditionMode::IfFalse); }
        TransitionKeys& ExitTime(float normalized);
        TransitionKeys& Duration(float seconds);

    private:
        friend class AnimatorController;
        TransitionKeys(AnimatorController& c, Transition* t) : c_(c), t_(t) {}
        AnimatorController& c_;
        Transition* t_;  // null when the transition was refused
    };
    class LayerKeys {
    public:
        // A state of `length` seconds (0: the clip's length, or 1 without a clip).
        StateKeys AddState(std::string_view name, float length = 0, AnimationClip* clip = nullptr);
        // From state `from` to state `to`; the handle stays valid until the next transition is added.
        TransitionKeys AddTransition(std::string_view from, std::string_view to);

    private:
        friend class AnimatorController;
        LayerKeys(AnimatorController& c, int layer) : c_(c), layer_(layer) {}
        AnimatorController& c_;
        int layer_;
    };

    void AddFloat(std::string_view name, float defaultValue = 0);
    void AddBool(std::string_view name, bool defaultValue = false);
    LayerKeys AddLayer(std::string_view name);
    LayerKeys layer(int index) { return LayerKeys(*this, index); }

    int FindParameter(Name name) const;  // -1 when there is none
    int FindState(int layer, Name name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }

private:
    void AddParameter(std::string_view name, AnimatorParameterType type, float value);
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace Platform
