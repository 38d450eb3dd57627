/*
 * Throws the scythes in rounds and starts a new round once the last one is back. Activate leads
 * through StartLater to Throw, which launches each scythe towards GetTarget; OnReturn counts them
 * home and starts CooldownThenThrow, which leads back to Throw. _launchers and _scythes are filled
 * together, so one index names a slot and its scythe. Diactivate breaks the cycle and clears the
 * counts.
 */
#include "game/hero/spells/ScytheSpell.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/DamageScythe.h"
#include "game/hero/spells/ScytheLauncher.h"
#include "game/services/Services.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

// Slots that announce themselves while the spell is disabled are not picked up.
void ScytheSpell::OnEnable() {
    Services::OnCreateScytheMissle += {this, &ScytheSpell::AddedLauncher};
}

void ScytheSpell::OnDisable() {
    Services::OnCreateScytheMissle -= {this, &ScytheSpell::AddedLauncher};
}

void ScytheSpell::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    if (const AdditionalSpellManager* m = manager.get()) {
        // It moves and turns with the hero.
        transform().SetParent(engine::Ptr<engine::Transform>(&m->transform()), false);
        // The offset is local to the hero, so the spell stays above the hero's origin while he
        // moves and turns.
        transform().SetLocalPosition(kOffset);
        transform().SetLocalRotation({1, 0, 0, 0});
    }
}

void ScytheSpell::AddedLauncher(engine::Ptr<ScytheLauncher> slot) {
    if (!slot || std::find(_launchers.begin(), _launchers.end(), slot) != _launchers.end()) return;
    if (!_originScythe) {
        engine::Debug::LogWarning("ScytheSpell '{}': no scythe template, the slot '{}' throws nothing", name(),
                                  slot->gameObject().name());
        return;
    }
    const engine::Ptr<DamageScythe> scythe =
        engine::Instantiate(_originScythe, engine::Ptr<engine::Transform>(&transform()));
    // Both lists grow only after the scythe exists, so their indexes match; a slot turned away
    // earlier is not remembered and may be announced again.
    if (!scythe) return;
    scythe->Init(engine::Ptr<ScytheSpell>(this));
    scythe->gameObject().SetActive(false);
    _launchers.push_back(slot);
    _scythes.push_back(scythe);
}

// The enemy is ignored because throws go straight ahead. A second call during an active cycle
// changes nothing, so two cycles cannot overlap.
void ScytheSpell::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    _missleCount = 0;
    _thrownCount = 0;
    if (gameObject().activeInHierarchy()) StartCoroutine(StartLater());
}

engine::Routine ScytheSpell::StartLater() {
    co_await engine::WaitForSeconds(delayBeforeStartAttack);
    StartCoroutine(Throw());
}

engine::Routine ScytheSpell::Throw() {
    if (!_activate) co_return;
    // Returns are counted against the throws made, whatever the editor's timings.
    _missleCount = 0;
    const std::size_t count = _scythes.size();
    // Lost scythes are left out because they are never thrown and cannot return: three entries
    // with one empty give 2, and the second return starts the cooldown.
    _thrownCount = static_cast<int>(std::count_if(_scythes.begin(), _scythes.end(),
                                                  [](const engine::Ptr<DamageScythe>& s) { return s != nullptr; }));
    for (std::size_t i = 0; i < count; ++i) {
        DamageScythe* scythe = _scythes[i].get();
        if (!scythe) continue;
        // Each throw starts from the spell's own origin, wherever the last one left the scythe.
        scythe->transform().SetParent(engine::Ptr<engine::Transform>(&transform()), false);
        scythe->transform().SetLocalPosition({0, 0, 0});
        scythe->gameObject().SetActive(true);
        if (ScytheLauncher* slot = _launchers[i].get()) slot->Show(false);
        // The end point is worked out at each launch, so a hero who turns between throws sends the
        // next scythe another way.
        scythe->Launch(GetTarget());
        co_await Yielders::Get(_delayBeforeThrow);
    }
}

engine::Vector3 ScytheSpell::GetTarget() const {
    const engine::Vector3 origin = transform().position() + kOffset;
    const engine::Vector3 direction = transform().forward();
    engine::RaycastHit hit;
    const engine::Vector3 end =
        engine::Physics::Raycast(origin, direction, hit, _throwLength, _obstaclesMask,
                                 engine::QueryTriggerInteraction::Ignore)
            ? hit.point
            : origin + direction * _throwLength;
    // Only x and z come from the ray. Looking along +z from x = 0, z = 0 with a length of 10, a
    // free path gives (0, 0.5, 10) and a wall at z = 6 gives (0, 0.5, 6).
    return {end.x, kThrowHeight, end.z};
}

void ScytheSpell::OnReturn(engine::Ptr<DamageScythe> scythe) {
    const auto it = std::find(_scythes.begin(), _scythes.end(), scythe);
    // The slot shows its scythe again even after the spell has stopped; only the counting below
    // needs an active spell.
    if (it != _scythes.end())
        if (ScytheLauncher* slot = _launchers[static_cast<std::size_t>(it - _scythes.begin())].get())
            slot->Show(true);
    if (!_activate) return;
    ++_missleCount;
    if (_missleCount == _thrownCount && gameObject().activeInHierarchy()) StartCoroutine(CooldownThenThrow());
}

engine::Routine ScytheSpell::CooldownThenThrow() {
    co_await Yielders::Get(_cooldown);
    // No check of _activate is needed here, as Throw makes it first.
    StartCoroutine(Throw());
}

void ScytheSpell::Diactivate() {
    if (!_activate) return;
    // Cleared before the scythes are reset, so a return reported from here on is not counted and
    // starts no cooldown.
    _activate = false;
    StopAllCoroutines();
    // Scythes in flight vanish into their slots and start their next throw afresh.
    for (std::size_t i = 0; i < _scythes.size(); ++i) {
        if (ScytheLauncher* slot = _launchers[i].get()) slot->Show(true);
        if (DamageScythe* scythe = _scythes[i].get()) {
            scythe->ResetThrow();
            scythe->gameObject().SetActive(false);
        }
    }
    _missleCount = 0;
    _thrownCount = 0;
}

}  // namespace Gorvane::Unit::MainHero
