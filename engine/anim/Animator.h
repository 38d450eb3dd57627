#pragma once
// Plays an AnimatorController on one object: parameter values, the current state and its time,
// state behaviours and animation events. Stepped by AnimatorSystem after Update.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // whole part: completed loops
    float length = 0;
    float speed = 1;
    bool loop = true;
    bool IsName(std::string_view name) const;
};

ENGINE_ENUM(AnimatorUpdateMode, int, Normal = 0, UnscaledTime = 2)

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // Name hash used as a parameter or state id (stable across runs).
    static int StringToHash(std::string_view name);

    void SetController(Ptr<AnimatorController> controller);
    Ptr<AnimatorController> runtimeAnimatorController() const { return _controller; }

    // Unknown parameters (or one of another kind) warn once per name and do nothing.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }

    // Switches to a state at once (exit and enter behaviours run). Unknown states warn.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void CrossFade(std::string_view stateName, float /*duration*/) { Play(stateName); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int /*layer*/) const { return false; }
    bool HasState(int layer, int stateHash) const;

    float speed() const { return _speed; }
    // A non-finite speed would turn the state time into NaN; it is refused with a warning.
    void SetSpeed(float s);
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode m) { _updateMode = m; }

    // The behaviours of a state made for this animator (empty before the first update).
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : _behaviours)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Advances by `dt` seconds (AnimatorSystem calls it each frame; tests may call it directly).
    void Step(float dt);
    // Puts parameters back to their defaults and re-enters the default state on the next update.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("controller", _controller);
        v("speed", _speed);
        v("updateMode", _updateMode);
    }

private:
    friend DenseSlot& DenseSlotOf(Animator& a, DefaultDenseTag) { return a._slot; }

    DenseSlot _slot;  // its place among the animator system's animators
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    bool Prepare();
    int Param(int id, AnimatorControllerParameterType type, std::string_view name, const char* op) const;
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetTriggerValue(int id, bool value, std::string_view name);
    void Warn(int key, std::string_view text) const;
    void Enter(int state, float normalizedTime);
    void FireEvents(const AnimatorStateData& s, float from, float to, bool inclusiveStart);
    bool TryTransitions();
    bool ConditionsHold(const AnimatorController::Compiled::Transition& t) const;

    Ptr<AnimatorController> _controller;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;

    const AnimatorController* _bound = nullptr;
    std::size_t _boundVersion = 0;
    std::vector<Value> _values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;  // per state
    int _state = -1;
    float _time = 0;  // seconds into the state
    bool _entered = false;
    bool _justEntered = false;  // the next step counts events at the entry time itself
    mutable std::vector<int> _warned;
};

}  // namespace engine
