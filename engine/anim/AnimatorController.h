#pragma once
// Editor data of an animator: parameters, states (clip length, speed, loop, animation events,
// state behaviours) and transitions. An asset: data files name it "AnimatorController" and store
// its fields; animators share one controller and keep their own parameter values and state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Reflect.h"

namespace engine {

class StateMachineBehaviour;

ENGINE_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)

ENGINE_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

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

struct StateBehaviourType;

// The editor fields of one state behaviour entry, held as an instance of its type loaded from data:
// every animator's own behaviour starts as a copy of it.
class StateBehaviourFields {
public:
    template <class V>
    void Fields(V& v) {
        if constexpr (std::is_same_v<V, FieldReader> || std::is_same_v<V, FieldValidator> ||
                      std::is_same_v<V, FieldWriter>)
            Visit(v);
    }
    // Makes the instance the fields load into; an unknown type is one load error.
    void Prepare(const std::string& typeName, FieldReader& reader);

    const StateMachineBehaviour* prototype() const { return _prototype.get(); }
    const StateBehaviourType* type() const { return _type; }

private:
    void Visit(FieldReader& r);
    void Visit(FieldValidator& v);
    void Visit(FieldWriter& w);

    std::shared_ptr<StateMachineBehaviour> _prototype;  // shared by copies of the controller
    const StateBehaviourType* _type = nullptr;
};

// A state behaviour in data: {"type": registered name, "fields": {...}}. Code may give the name alone.
struct StateBehaviourEntry {
    StateBehaviourEntry() = default;
    StateBehaviourEntry(std::string typeName) : type(std::move(typeName)) {}
    StateBehaviourEntry(const char* typeName) : type(typeName) {}

    std::string type;
    StateBehaviourFields fields;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        // The type decides which fields exist, so it is known before they are read.
        if constexpr (std::is_same_v<V, FieldReader>) fields.Prepare(type, v);
        v("fields", fields);
    }
};

struct AnimatorStateData {
    std::string name;
    float length = 1;  // clip length in seconds
    float speed = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<StateBehaviourEntry> behaviours;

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

// What the controller needs to make a behaviour type and fill its editor fields (Fields(visitor),
// as components declare them); the field functions are empty for types without fields.
struct StateBehaviourType {
    StateBehaviourFactory create;
    void (*load)(StateMachineBehaviour& b, FieldReader& r) = nullptr;
    void (*validate)(StateMachineBehaviour& b, FieldValidator& v) = nullptr;
    void (*write)(StateMachineBehaviour& b, FieldWriter& w) = nullptr;
    void (*copy)(const StateMachineBehaviour& src, StateMachineBehaviour& dst) = nullptr;
};

namespace detail {
// Behaviours live outside every object tree: references are copied as they are.
class KeepReferences final : public CloneMap {
public:
    ObjectHandle Map(ObjectHandle source) const override { return source; }
};
}  // namespace detail

// Registers a behaviour type that controller data names in a state's "behaviours". Idempotent.
void RegisterStateBehaviour(std::string name, StateBehaviourType type);
void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory);
template <class T>
void RegisterStateBehaviour(std::string name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>,
                  "RegisterStateBehaviour needs a state behaviour");
    StateBehaviourType type;
    type.create = [] { return std::make_unique<T>(); };
    if constexpr (HasFields<T>) {
        type.load = [](StateMachineBehaviour& b, FieldReader& r) { static_cast<T&>(b).Fields(r); };
        type.validate = [](StateMachineBehaviour& b, FieldValidator& v) { static_cast<T&>(b).Fields(v); };
        type.write = [](StateMachineBehaviour& b, FieldWriter& w) { static_cast<T&>(b).Fields(w); };
        type.copy = [](const StateMachineBehaviour& src, StateMachineBehaviour& dst) {
            CloneFields(static_cast<const T&>(src), static_cast<T&>(dst), detail::KeepReferences{});
        };
    }
    RegisterStateBehaviour(std::move(name), std::move(type));
}
const StateBehaviourType* FindStateBehaviour(std::string_view name);
std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(std::string_view name);
// A new behaviour of the entry's type with the entry's fields; nothing for an unknown type.
std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const StateBehaviourEntry& entry);

}  // namespace engine
