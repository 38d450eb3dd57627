#include "game/hero/tentacles/TentaclesReach.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/TentaclesManager.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentaclesReach::FixedUpdate() {
    TentaclesManager* manager = _tentaclesManager.get();
    if (!manager || !manager->isActiveAndEnabled() || !manager->Hero()) return;
    // A dead hero eats nobody: its tentacles let everyone go.
    if (manager->Hero()->IsDeath())
        _inReach.clear();
    else
        Gather();
    // Nobody near, as at the last step: nothing to tell.
    if (_inReach.empty() && _fed.empty()) return;
    _fed = _inReach;
    // The manager's calls may take people, or this object, out of the world; it works on the copy.
    manager->UpdateCharacters(_fed);
}

void TentaclesReach::OnDisable() {
    _inReach.clear();
    _fed.clear();
}

void TentaclesReach::Gather() {
    _inReach.clear();
    const engine::Vector3 at = _tentaclesManager->Hero()->transform().position();
    const int n = engine::Physics::OverlapSphereNonAlloc(at, _reach, _found, _peopleLayers,
                                                         engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < n; ++i) {
        const engine::Ptr<engine::Collider> collider = _found[static_cast<std::size_t>(i)];
        _found[static_cast<std::size_t>(i)] = nullptr;
        if (!collider) continue;
        const engine::Ptr<AEatableCharacter> person = collider->gameObject().GetComponent<AEatableCharacter>();
        if (!person || !person->isActiveAndEnabled()) continue;
        if (std::find(_inReach.begin(), _inReach.end(), person) == _inReach.end()) _inReach.push_back(person);
    }
    // Each distance once, not once per comparison; the sort sees the same keys in the same order.
    _byDistance.clear();
    for (const engine::Ptr<AEatableCharacter>& person : _inReach)
        _byDistance.emplace_back(engine::Distance(person->transform().position(), at), person);
    std::sort(_byDistance.begin(), _byDistance.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < _byDistance.size(); ++i)
        _inReach[i] = _byDistance[i].second;
    _byDistance.clear();
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
