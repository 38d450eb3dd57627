#pragma once
// Editor data of an animator: parameters, states (clip length, speed, loop, animation events,
// state behaviours) and transitions. An asset: data files name it "AnimatorController" and store
// its fields; animators share one controller and keep their own parameter values and state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Reflect.h"

namespace engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ENGINE_ENUM_NAMES(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

// An event on a clip: at `time` seconds into the state, the operation `functionName` is called on
// the animator's object (see AnimationEvents.h) with the three arguments.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("functionName", functionName);
        v("stringParameter", stringParameter);
        v("intParameter", intParameter);
        v("floatParameter", floatParameter);
    }
};

struct AnimatorStateData {
    std::string name;
    float length = 1;  // clip length in seconds
    float speed = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<std::string> behaviours;  // registered state behaviour type names

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("speed", speed);
        v("loop", loop);
        v("events", events);
        v("behaviours", behaviours);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// From a state ("" or "Any State" for every state) to another, when every condition holds and, with
// an exit time, once the state's normalised time reached it. Transitions switch at once.
struct AnimatorTransition {
    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;

    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("canTransitionToSelf", canTransitionToSelf);
        v("conditions", conditions);
    }
};

class AnimatorController : public Object {
public:
    AnimatorController() = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("states", states);
        v("transitions", transitions);
        v("defaultState", defaultState);
    }

    // Compiled lookups; rebuilt when the data changed (Animator does it on first use).
    struct Compiled {
        struct Transition {
            int from = -1;  // -1: any state
            int to = -1;
            const AnimatorTransition* data = nullptr;
            std::vector<std::pair<int, const AnimatorCondition*>> conditions;  // parameter index
        };
        std::vector<std::pair<int, int>> parameterByHash;  // sorted by hash
        std::vector<int> stateHash;
        std::vector<Transition> transitions;
        int defaultState = -1;
        std::size_t version = 0;
    };
    const Compiled& compiled() const;
    // Call after changing the data in code.
    void MarkChanged() { ++_version; }

    int ParameterIndex(int hash) const;
    int StateIndex(int hash) const;

private:
    mutable Compiled _compiled;
    mutable bool _hasCompiled = false;
    std::size_t _version = 1;
};

// Per-state script hooks. One instance per animator and state, made from its registered type name.
struct AnimatorStateInfo;
class Animator;
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
// Registers a behaviour type that controller data names in a state's "behaviours". Idempotent.
void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory);
template <class T>
void RegisterStateBehaviour(std::string name) {
    RegisterStateBehaviour(std::move(name), [] { return std::make_unique<T>(); });
}
std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(std::string_view name);

}  // namespace engine
