/*
 * Runs a state machine over a shared controller: the controller holds the states, transitions and
 * parameter defaults, while this object holds the live parameter values, the current state and its
 * time. Prepare ties the two together lazily, and parameter access, Play and Step go through it
 * first. Step then advances time, fires the events passed, updates the state's behaviours and
 * finally looks for a transition, which switches state through Enter. Hooks and event receivers
 * are outside code that may destroy this animator, drop its binding or change its state, so the
 * callers check for that after each call.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/World.h"

namespace engine {

using ParamType = AnimatorControllerParameterType;

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    std::uint32_t h = 2166136261u;
    for (const char ch : name) {
        // Without the cast, bytes above 127 would sign-extend where char is signed, and the hash
        // would differ between platforms.
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    // The result may be negative, so an id's sign says nothing about whether it is valid.
    return static_cast<int>(h);
}

// Parameter values and the current state are discarded by the next Prepare, even when the same
// controller is set again.
void Animator::SetController(Ptr<AnimatorController> controller) {
    _controller = controller;
    _bound = nullptr;
}

void Animator::OnEnable() {
    if (World* w = World::Current()) w->GetSystem<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (World* w = World::Current())
        if (auto* sys = w->FindSystem<AnimatorSystem>()) sys->Remove(*this);
    // An animator that comes back starts over from its parameter defaults and default state.
    _bound = nullptr;
}

// No OnStateExit runs for the state being dropped: Prepare clears _entered, so the next Enter
// finds nothing to leave.
void Animator::Rebind() {
    _bound = nullptr;
}

// Logs once per key for this animator; a rebind does not clear the list. Callers XOR a constant
// into some keys so that two kinds of problem with the same name or id are each reported.
void Animator::Warn(int key, std::string_view text) const {
    if (std::find(_warned.begin(), _warned.end(), key) != _warned.end()) return;
    _warned.push_back(key);
    Debug::LogWarning("{0}", text);
}

void Animator::SetSpeed(float s) {
    // A NaN or infinite speed would spread into _time at the next Step and stay there. Negative
    // speeds are accepted and run the state backwards.
    if (!std::isfinite(s)) {
        Warn(StringToHash("Animator.speed"),
             fmt::format("Animator on {0}: speed must be finite; kept {1}", name(), _speed));
        return;
    }
    _speed = s;
}

// Returns true once values and behaviours match the current controller. A first use, another
// controller or a new compiled version resets everything to defaults; otherwise it returns early,
// so a parameter set before the first Step is still there when Step runs.
bool Animator::Prepare() {
    const AnimatorController* c = _controller.get();
    if (!c) {
        _bound = nullptr;
        return false;
    }
    const AnimatorController::Compiled& comp = c->compiled();
    if (_bound == c && _boundVersion == comp.version) return true;
    _bound = c;
    _boundVersion = comp.version;
    // Indexed like c->parameters, as _behaviours is indexed like c->states; the rest of the class
    // uses one index for both sides.
    _values.assign(c->parameters.size(), Value{});
    for (std::size_t i = 0; i < c->parameters.size(); ++i) {
        const AnimatorControllerParameter& p = c->parameters[i];
        _values[i] = Value{p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    _behaviours.clear();
    _behaviours.resize(c->states.size());
    for (std::size_t s = 0; s < c->states.size(); ++s)
        for (const StateBehaviourEntry& entry : c->states[s].behaviours) {
            const std::string& type = entry.type;
            // A type that cannot be made is only warned about; the state still plays with its
            // remaining behaviours.
            if (auto b = MakeStateBehaviour(entry))
                _behaviours[s].push_back(std::move(b));
            else
                Warn(StringToHash(type) ^ 0x5bd1e995,
                     fmt::format("Animator on {0}: unknown state behaviour \"{1}\" in state \"{2}\"", name(),
                                 type, c->states[s].name));
        }
    // No state is entered here, so binding from a setter or getter runs no hooks; the next Step
    // enters the default state unless Play comes first.
    _state = -1;
    _time = 0;
    _entered = false;
    return true;
}

// Turns an id into an index into _values, or warns and gives -1. Callers run Prepare first, since
// the lookup reads _bound. The kind must match exactly: SetBool on a trigger is refused although
// both are stored in the same bool.
int Animator::Param(int id, ParamType type, std::string_view pname, const char* op) const {
    // Built only for a warning: setters run every frame and must not allocate.
    auto label = [&] { return pname.empty() ? fmt::format("#{0}", id) : std::string(pname); };
    if (!_bound) {
        Warn(0, fmt::format("Animator on {0}: {1} without a controller", name(), op));
        return -1;
    }
    const int index = _bound->ParameterIndex(id);
    if (index < 0) {
        Warn(id, fmt::format("Animator.{0}: parameter \"{1}\" does not exist on {2}", op, label(), name()));
        return -1;
    }
    const ParamType actual = _bound->parameters[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Warn(id ^ 0x27d4eb2d,
             fmt::format("Animator.{0}: parameter \"{1}\" on {2} is of another kind", op, label(), name()));
        return -1;
    }
    return index;
}

void Animator::SetBool(int id, bool value, std::string_view pname) {
    Prepare();
    if (const int i = Param(id, ParamType::Bool, pname, "SetBool"); i >= 0)
        _values[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(int id, std::string_view pname) const {
    // Binding on read lets a getter called before the first Step return the controller's default.
    const_cast<Animator*>(this)->Prepare();
    const int i = Param(id, ParamType::Bool, pname, "GetBool");
    return i >= 0 && _values[static_cast<std::size_t>(i)].b;
}
void Animator::SetInteger(int id, int value, std::string_view pname) {
    Prepare();
    if (const int i = Param(id, ParamType::Int, pname, "SetInteger"); i >= 0)
        _values[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(int id, std::string_view pname) const {
    const_cast<Animator*>(this)->Prepare();
    const int i = Param(id, ParamType::Int, pname, "GetInteger");
    return i >= 0 ? _values[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetFloat(int id, float value, std::string_view pname) {
    Prepare();
    if (const int i = Param(id, ParamType::Float, pname, "SetFloat"); i >= 0)
        _values[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(int id, std::string_view pname) const {
    const_cast<Animator*>(this)->Prepare();
    const int i = Param(id, ParamType::Float, pname, "GetFloat");
    return i >= 0 ? _values[static_cast<std::size_t>(i)].f : 0.0f;
}
// A trigger stays set until a transition that tests it is taken or it is reset, so it can wait
// through several steps.
void Animator::SetTriggerValue(int id, bool value, std::string_view pname) {
    Prepare();
    if (const int i = Param(id, ParamType::Trigger, pname, value ? "SetTrigger" : "ResetTrigger"); i >= 0)
        _values[static_cast<std::size_t>(i)].b = value;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int h = StringToHash(stateName);
    // Checked here only so the warning can show the name; the overload below shares the same key,
    // so a missing state is reported once. Without a controller the call falls through and is
    // warned about there.
    if (Prepare() && _bound->StateIndex(h) < 0) {
        Warn(h, fmt::format("Animator.Play: state \"{0}\" does not exist on {1}", stateName, name()));
        return;
    }
    Play(h, layer, normalizedTime);
}

void Animator::Play(int stateHash, int /*layer*/, float normalizedTime) {
    if (!Prepare()) {
        Warn(0, fmt::format("Animator on {0}: Play without a controller", name()));
        return;
    }
    const int s = _bound->StateIndex(stateHash);
    if (s < 0) {
        Warn(stateHash, fmt::format("Animator.Play: state #{0} does not exist on {1}", stateHash, name()));
        return;
    }
    // Playing the current state restarts it, with its exit and enter hooks. Before the first Step
    // this also replaces the default state, because _entered is then already true.
    Enter(s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

bool Animator::HasState(int /*layer*/, int stateHash) const {
    const AnimatorController* c = _controller.get();
    // Asks the assigned controller rather than _bound, so it answers before anything has been
    // bound.
    return c && c->StateIndex(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!_bound || _state < 0) return info;
    const AnimatorStateData& s = _bound->states[static_cast<std::size_t>(_state)];
    info.shortNameHash = _bound->compiled().stateHash[static_cast<std::size_t>(_state)];
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // Not wrapped for loops: a state of length 2 at time 5 gives 2.5, two full passes and a half.
    // A state without length counts as finished.
    info.normalizedTime = s.length > 0 ? _time / s.length : 1.0f;
    return info;
}

// Leaves the current state, if one was entered, and starts the given one at a fraction of its
// length: 0.25 in a state of length 2 starts at time 0.5. The index must be valid for the bound
// controller.
void Animator::Enter(int state, float normalizedTime) {
    const AnimatorController* c = _bound;
    const ObjectHandle self = handle();
    if (_entered && _state >= 0) {
        const AnimatorStateInfo old = GetCurrentAnimatorStateInfo();
        const int leaving = _state;
        for (const auto& b : _behaviours[static_cast<std::size_t>(leaving)]) {
            CallHook("OnStateExit", *this, [&] { b->OnStateExit(*this, old, 0); });
            // The handle is tested before any member is read, because the hook may have destroyed
            // this object.
            if (!detail::Resolve(self) || _bound != c) return;
        }
    }
    // Set after the exit hooks and before the enter hooks, so each group sees its own state as the
    // current one.
    _state = state;
    _entered = true;
    _justEntered = true;
    _time = normalizedTime * c->states[static_cast<std::size_t>(state)].length;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (const auto& b : _behaviours[static_cast<std::size_t>(state)]) {
        CallHook("OnStateEnter", *this, [&] { b->OnStateEnter(*this, info, 0); });
        // An enter hook may itself call Play; the remaining hooks of a state already left are then
        // skipped.
        if (!detail::Resolve(self) || _bound != c || _state != state) return;
    }
}

// Fires events in the window after `from` up to and including `to`, so adjoining steps do not fire
// one twice: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 belongs to the first.
// inclusiveStart adds `from` itself, which lets an event at time 0 fire on entry. A step backwards
// fires none.
void Animator::FireEvents(const AnimatorStateData& s, float from, float to, bool inclusiveStart) {
    if (s.events.empty() || to < from) return;
    const ObjectHandle self = handle();
    const int state = _state;
    auto fire = [&](const AnimationEvent& e) {
        if (!AnimationEvents::Send(gameObject(), e))
            Warn(StringToHash(e.functionName) ^ 0x68e31da4,
                 fmt::format("AnimationEvent \"{0}\" on state \"{1}\" of {2} has no receiver", e.functionName,
                             s.name, name()));
        // False stops the remaining events, because the receiver destroyed the animator or moved
        // it to another state.
        return detail::Resolve(self) != nullptr && _state == state;
    };
    const float len = s.length;
    if (!s.loop || len <= 0) {
        for (const AnimationEvent& e : s.events) {
            // An event placed past the end is pulled back to it, so it still fires when the state
            // finishes.
            const float t = std::min(e.time, std::max(len, 0.0f));
            if ((inclusiveStart ? t >= from : t > from) && t <= to && !fire(e)) return;
        }
        return;
    }
    // Looping: every pass over an event's time counts (a long step may pass it more than once).
    const int first = static_cast<int>(std::floor(from / len));
    // The cap bounds the work of one huge step; passes beyond it fire nothing.
    const int last = std::min(static_cast<int>(std::floor(to / len)), first + 64);
    for (int k = first; k <= last; ++k)
        for (const AnimationEvent& e : s.events) {
            // With length 2 and a step from 1.8 to 4.6, passes 0 to 2 put an event at 0.5 on 0.5,
            // 2.5 and 4.5, and the last two fire.
            const float t = static_cast<float>(k) * len + std::clamp(e.time, 0.0f, len);
            if ((inclusiveStart ? t >= from : t > from) && t <= to && !fire(e)) return;
        }
}

// Conditions are joined by "and", so a transition without any holds at once. A mode that does not
// fit the parameter's kind counts as false and blocks the transition.
bool Animator::ConditionsHold(const AnimatorController::Compiled::Transition& t) const {
    for (const auto& [index, cond] : t.conditions) {
        const Value& v = _values[static_cast<std::size_t>(index)];
        const ParamType type = _bound->parameters[static_cast<std::size_t>(index)].type;
        using M = AnimatorConditionMode;
        bool ok = false;
        switch (type) {
            case ParamType::Bool:
            case ParamType::Trigger:
                ok = cond->mode == M::If ? v.b : cond->mode == M::IfNot ? !v.b : false;
                break;
            case ParamType::Float:
                ok = cond->mode == M::Greater ? v.f > cond->threshold
                     : cond->mode == M::Less  ? v.f < cond->threshold
                                              : false;
                break;
            case ParamType::Int: {
                const float x = static_cast<float>(v.i);
                // Equality compares whole numbers, with the threshold cut towards zero: 2.7 is
                // tested as 2.
                ok = cond->mode == M::Greater    ? x > cond->threshold
                     : cond->mode == M::Less     ? x < cond->threshold
                     : cond->mode == M::Equals   ? v.i == static_cast<int>(cond->threshold)
                     : cond->mode == M::NotEqual ? v.i != static_cast<int>(cond->threshold)
                                                 : false;
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

// Takes the first transition that passes, so their compiled order is their priority, and at most
// one is taken per call. A negative `from` matches whatever state is current.
bool Animator::TryTransitions() {
    const AnimatorController::Compiled& comp = _bound->compiled();
    const AnimatorStateData& s = _bound->states[static_cast<std::size_t>(_state)];
    const float normalized = s.length > 0 ? _time / s.length : 1.0f;
    for (const auto& t : comp.transitions) {
        if (t.from >= 0 && t.from != _state) continue;
        // Without this, such a transition would restart its own target on every step while its
        // conditions hold.
        if (t.from < 0 && t.to == _state && !t.data->canTransitionToSelf) continue;
        // Compared with the unwrapped time: in a looping state of length 2, an exit time of 0.75
        // is met from 1.5 on and stays met in later passes.
        if (t.data->hasExitTime && normalized < t.data->exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Cleared before Enter, so a trigger that a hook sets again is kept for a later step.
        // Triggers of transitions not taken stay set.
        for (const auto& [index, cond] : t.conditions)
            if (_bound->parameters[static_cast<std::size_t>(index)].type == ParamType::Trigger)
                _values[static_cast<std::size_t>(index)].b = false;  // a trigger is used up by its transition
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Step(float dt) {
    if (!Prepare()) return;
    const AnimatorController* c = _bound;
    const ObjectHandle self = handle();
    if (!_entered) {
        const int def = c->compiled().defaultState;
        // A controller without a default state stays idle until Play picks one.
        if (def < 0) return;
        Enter(def, 0);
        if (!detail::Resolve(self) || _bound != c) return;
    }
    // Read after Enter, because an enter hook may already have moved on to another state.
    const int state = _state;
    const AnimatorStateData& s = c->states[static_cast<std::size_t>(state)];
    const float from = _time;
    _time += dt * _speed * s.speed;
    const bool inclusive = _justEntered;
    // Cleared before the events fire: a receiver that calls Play sets it again for the new state,
    // and clearing it later would lose that.
    _justEntered = false;
    FireEvents(s, from, _time, inclusive);
    if (!detail::Resolve(self) || _bound != c || _state != state) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (const auto& b : _behaviours[static_cast<std::size_t>(state)]) {
        CallHook("OnStateUpdate", *this, [&] { b->OnStateUpdate(*this, info, 0); });
        if (!detail::Resolve(self) || _bound != c || _state != state) return;
    }
    // Last, so the old state gets its events and update for this step first; a state entered here
    // starts at 0 and advances from the next Step.
    TryTransitions();
}

}  // namespace engine
