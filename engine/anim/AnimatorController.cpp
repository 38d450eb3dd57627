/*
 * Turns a controller's editable data into integer lookups and keeps the registry that makes state
 * behaviours by name. The compiled form hashes names and resolves transitions to indices, and is
 * cached until MarkChanged raises the version; the index lookups read through that cache. A
 * behaviour type must be registered before controller data naming it is loaded, because Prepare
 * looks it up then and keeps the pointer. The loaded instance serves as a prototype whose fields
 * are copied into each animator's own behaviour.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/scene/LoadContext.h"

namespace engine {

namespace {
// Built on first use, so registration from static initialisers works in whatever order they run.
// Map nodes do not move, so pointers handed out by FindStateBehaviour survive later registrations.
std::map<std::string, StateBehaviourType, std::less<>>& Types() {
    static std::map<std::string, StateBehaviourType, std::less<>> types;
    return types;
}
bool IsAnyState(const std::string& s) {
    return s.empty() || s == "Any State";
}
}  // namespace

void RegisterStateBehaviour(std::string name, StateBehaviourType type) {
    // The first registration of a name wins; a repeat leaves the stored type, and pointers to it,
    // untouched.
    Types().try_emplace(std::move(name), std::move(type));
}

void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory) {
    StateBehaviourType type;
    type.create = std::move(factory);
    RegisterStateBehaviour(std::move(name), std::move(type));
}

const StateBehaviourType* FindStateBehaviour(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : &it->second;
}

std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(std::string_view name) {
    const StateBehaviourType* type = FindStateBehaviour(name);
    return type && type->create ? type->create() : nullptr;
}

std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const StateBehaviourEntry& entry) {
    std::unique_ptr<StateMachineBehaviour> made = CreateStateBehaviour(entry.type);
    // This type is set by Prepare during loading. An entry built in code from a name alone has
    // none, so its behaviour keeps its default field values. The copy casts both sides to the
    // loaded type, so entry.type must still name that type.
    const StateBehaviourType* type = entry.fields.type();
    if (made && type && type->copy && entry.fields.prototype()) type->copy(*entry.fields.prototype(), *made);
    return made;
}

// --- state behaviour fields ------------------------------------------------------------------------

void StateBehaviourFields::Prepare(const std::string& typeName, FieldReader& reader) {
    _type = FindStateBehaviour(typeName);
    // Dropped before the check, so a reload with an unknown type leaves no old instance behind and
    // the Visit overloads then do nothing.
    _prototype.reset();
    if (!_type || !_type->create) {
        _type = nullptr;
        reader.context().Error("behaviours", fmt::format("unknown state behaviour \"{}\"", typeName));
        return;
    }
    _prototype = _type->create();
}

void StateBehaviourFields::Visit(FieldReader& r) {
    // A prototype exists only once Prepare has found its type, so testing it also covers _type.
    if (_prototype && _type->load) _type->load(*_prototype, r);
}

void StateBehaviourFields::Visit(FieldValidator& v) {
    if (_prototype && _type->validate) _type->validate(*_prototype, v);
}

void StateBehaviourFields::Visit(FieldWriter& w) {
    if (_prototype && _type->write) _type->write(*_prototype, w);
}

const AnimatorController::Compiled& AnimatorController::compiled() const {
    if (_hasCompiled && _compiled.version == _version) return _compiled;
    Compiled c;
    c.version = _version;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        c.parameterByHash.emplace_back(Animator::StringToHash(parameters[i].name), static_cast<int>(i));
    // Pairs sort by hash, then index. Searching for (hash, -1) therefore lands on the lowest index
    // with that hash: among (7,0) and (7,2), the probe (7,-1) finds (7,0).
    std::sort(c.parameterByHash.begin(), c.parameterByHash.end());
    for (const AnimatorStateData& s : states)
        c.stateHash.push_back(Animator::StringToHash(s.name));
    auto stateOf = [&](const std::string& name) {
        const int h = Animator::StringToHash(name);
        for (std::size_t i = 0; i < c.stateHash.size(); ++i)
            if (c.stateHash[i] == h) return static_cast<int>(i);
        return -1;
    };
    // An empty name means the first state; -1 remains only when there are no states or the name is
    // unknown, and the latter falls back below.
    c.defaultState = defaultState.empty() ? (states.empty() ? -1 : 0) : stateOf(defaultState);
    if (!defaultState.empty() && c.defaultState < 0) {
        Debug::LogWarning(
            "AnimatorController {0}: default state \"{1}\" does not exist; the first state is used", name(),
            defaultState);
        c.defaultState = states.empty() ? -1 : 0;
    }
    // Any-state transitions are tried first, then the current state's, each in data order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : transitions) {
            if (IsAnyState(t.from) != (pass == 0)) continue;
            Compiled::Transition ct;
            // Points into the controller's own vector, as the condition pointers do, so
            // MarkChanged must follow an edit before the compiled data is used again.
            ct.data = &t;
            ct.from = pass == 0 ? -1 : stateOf(t.from);
            ct.to = stateOf(t.to);
            if ((pass == 1 && ct.from < 0) || ct.to < 0) {
                Debug::LogWarning(
                    "AnimatorController {0}: transition \"{1}\" -> \"{2}\" names an unknown state; "
                    "it is ignored",
                    name(), t.from, t.to);
                continue;
            }
            bool ok = true;
            for (const AnimatorCondition& cond : t.conditions) {
                const int h = Animator::StringToHash(cond.parameter);
                auto it = std::lower_bound(c.parameterByHash.begin(), c.parameterByHash.end(),
                                           std::make_pair(h, -1));
                if (it == c.parameterByHash.end() || it->first != h) {
                    Debug::LogWarning(
                        "AnimatorController {0}: transition \"{1}\" -> \"{2}\" tests unknown parameter "
                        "\"{3}\"; it is ignored",
                        name(), t.from, t.to, cond.parameter);
                    // One unknown parameter drops the whole transition; skipping just that
                    // condition would let it fire more easily than its data says.
                    ok = false;
                    break;
                }
                ct.conditions.emplace_back(it->second, &cond);
            }
            // A transition with neither conditions nor exit time could never be decided.
            if (ok && (t.hasExitTime || !ct.conditions.empty())) c.transitions.push_back(std::move(ct));
        }
    }
    _compiled = std::move(c);
    _hasCompiled = true;
    return _compiled;
}

int AnimatorController::ParameterIndex(int hash) const {
    const Compiled& c = compiled();
    auto it = std::lower_bound(c.parameterByHash.begin(), c.parameterByHash.end(), std::make_pair(hash, -1));
    return it != c.parameterByHash.end() && it->first == hash ? it->second : -1;
}

int AnimatorController::StateIndex(int hash) const {
    const Compiled& c = compiled();
    // Hashes stay in state order, unsorted, so the position is also the index into states, and the
    // first of two equal names wins.
    for (std::size_t i = 0; i < c.stateHash.size(); ++i)
        if (c.stateHash[i] == hash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
