/*
 * Turns orders from the manager, the tip and the eatable people into calls on the current state,
 * which decides what they mean at that moment. The tentacle itself keeps what the states share:
 * the target person, the aim, the tail, its own material and the docking anchor. Init must come
 * first, since it builds the states; until then there is no current state and orders are not
 * passed on. The visible length is separate from the states and is driven by ShowTenacle.
 */
#include "game/hero/tentacles/Tentacle.h"

#include <algorithm>

#include "engine/anim/TailAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/AimTentacle.h"
#include "game/hero/tentacles/TentacleCore.h"
#include "game/hero/tentacles/TentacleTip.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/tentacles/behaviour/TentacleStates.h"

namespace Gorvane::Unit::MainHero::Tentacle {

// One full set of states for one tentacle. Each state is handed pointers to all eight, itself
// included, so the set must stay at one address; it lives on the heap and only the owning pointer
// is moved.
struct Tentacle::States {
    States(Tentacle& owner, const engine::Ptr<Settings::TentaclesData>& data)
        : idle(owner, data),
          targeting(owner, data),
          docking(owner, data),
          eat(owner, data),
          targetingEnemy(owner, data),
          dockingEnemy(owner, data),
          eatEnemy(owner, data),
          aiming(owner, data) {
        const std::vector<MainHero::Tentacle::Behaviour::Abase_tentacle*> all{&idle,           &targeting,    &docking,  &eat,
                                                          &targetingEnemy, &dockingEnemy, &eatEnemy, &aiming};
        for (MainHero::Tentacle::Behaviour::Abase_tentacle* state : all)
            state->SetAvailableStates(all);
    }
    MainHero::Tentacle::Behaviour::Idle idle;
    MainHero::Tentacle::Behaviour::Targeting targeting;
    MainHero::Tentacle::Behaviour::Docking docking;
    MainHero::Tentacle::Behaviour::Eat eat;
    MainHero::Tentacle::Behaviour::TargetingEnemy targetingEnemy;
    MainHero::Tentacle::Behaviour::DockingEnemy dockingEnemy;
    MainHero::Tentacle::Behaviour::EatEnemy eatEnemy;
    MainHero::Tentacle::Behaviour::Aiming aiming;
};

// Defined here because States is complete only in this file, and destroying the pointer that owns
// it needs the complete type.
Tentacle::Tentacle() = default;
Tentacle::~Tentacle() = default;

// --- set-up ---------------------------------------------------------------------------------------

void Tentacle::Init(engine::Ptr<MainHero::PlayerHero> hero, engine::Ptr<TentaclesManager> manager,
                    engine::Ptr<Settings::TentaclesData> data, engine::Ptr<engine::Material> tentacleMaterialOrigin,
                    engine::Ptr<engine::Material> coreMaterial, engine::Ptr<engine::Transform> anchor) {
    // One limit per entry of the table, each with the same twist limit, applied to the tail
    // straight after being set.
    _angleLimits.assign(kIKAngleLimits.begin(), kIKAngleLimits.end());
    if (_tail) {
        std::vector<engine::IKBoneSettings> limits;
        limits.reserve(_angleLimits.size());
        for (const int limit : _angleLimits)
            limits.push_back({static_cast<float>(limit), kIKTwistAngleLimit, true});
        _tail->IKLimitSettings = std::move(limits);
        _tail->ApplyIKLimits();
    } else {
        engine::Debug::LogWarning("Tentacle '{}': no tail animator, the tentacle does not move", name());
    }
    if (_meshRenderer) _meshRenderer->gameObject().SetLayer(kMeshLayer);

    _tentaclesManager = manager;
    _playerHero = hero;
    tentaclesData = data;
    dockingAnchor = anchor;
    if (_tip) _tip->Init(engine::Ptr<Tentacle>(this));

    if (_meshRenderer && tentacleMaterialOrigin) {
        // The tentacle gets a material instance of its own, so changes to it do not show on other
        // tentacles. When Init runs again, the old instance is destroyed only after the renderer
        // has received the new one.
        const engine::Ptr<engine::Material> previous = tentacleMaterial;
        tentacleMaterial = engine::Material::Instantiate(*tentacleMaterialOrigin);
        _meshRenderer->SetSharedMaterial(tentacleMaterial);
        if (previous) engine::Destroy(previous);
    }
    if (_tentacleCore) _tentacleCore->Init(coreMaterial);
    // Comes last because it enables the idle state, which works on this tentacle and should find
    // the fields above filled in.
    InitStates(data);
}

void Tentacle::InitStates(engine::Ptr<Settings::TentaclesData> data) {
    // The old set is parked, not destroyed, so that it stays alive if this call came from inside
    // one of its own states. Update frees it.
    if (_states) _retiredStates.push_back(std::move(_states));
    ++_statesGeneration;
    _states = std::make_unique<States>(*this, data);
    // The old pointer led into the retired set and would dangle once that is freed.
    _previousState = nullptr;
    _currentState = &_states->idle;
    _currentState->Enable();
}

void Tentacle::Update() {
    // Freed before the state runs: a set retired during OnFrameUpdate below survives until the
    // next frame, when none of its methods is still running from that call.
    _retiredStates.clear();
    if (_currentState) _currentState->OnFrameUpdate();
}

void Tentacle::OnDisable() {
    // Forgets the ramp so that a later ShowTenacle does not act on a stale handle.
    _show = {};
}

void Tentacle::OnDestroy() {
    // The material was instantiated in Init and belongs to this tentacle alone.
    if (tentacleMaterial) engine::Destroy(tentacleMaterial);
}

// --- orders from the manager ----------------------------------------------------------------------

void Tentacle::AttackEnemy(engine::Ptr<engine::Transform> enemy) {
    if (_currentState) _currentState->OnAttackEnemy(enemy, false);
}

void Tentacle::FakeAttack() {
    if (_currentState) _currentState->OnAttackEnemy(nullptr, true);
}

void Tentacle::OnEndAttackEnemy() {
    if (_currentState) _currentState->OnEndAttackEnemy();
}

void Tentacle::Shot() {
    if (_currentState) _currentState->OnShot();
}

void Tentacle::SpawnBullet() {
    if (!_tentaclesManager) return;
    const engine::Ptr<TentaclesBullet> bullet = _tentaclesManager->GetBullet();
    if (!bullet) return;
    // Without a spawn point the bullet starts at the tentacle's own origin.
    bullet->transform().SetParent(_bulletSpawnPoint ? _bulletSpawnPoint : engine::Ptr<engine::Transform>(&transform()),
                                  false);
    bullet->transform().SetLocalPosition({0, 0, 0});
    bullet->transform().SetLocalRotation({1, 0, 0, 0});
    // Switched on only once it stands at its starting place, so it is never active at the spot of
    // its previous use.
    bullet->gameObject().SetActive(true);
    bullet->SetDamageValue(_damageValue);
    bullet->SetTarget(_aim ? _aim->ShotTarget() : nullptr);
}

// --- people -------------------------------------------------------------------------------------

void Tentacle::LookToAim(engine::Ptr<AEatableCharacter> character) {
    // Links both ways, the tentacle to the person and the person to the tentacle, before the state
    // is told. A null person clears the target and hands the state a null position.
    _target = character;
    if (AEatableCharacter* c = character.get()) c->SetTentacleLink(engine::Ptr<Tentacle>(this));
    if (_currentState)
        _currentState->OnTargetPos(character ? engine::Ptr<engine::Transform>(&character->transform()) : nullptr);
}

void Tentacle::SetHardTarget(engine::Ptr<AEatableCharacter> character) {
    _hardTarget = true;
    LookToAim(character);
}

void Tentacle::SetTarget(engine::Ptr<AEatableCharacter> character) {
    // Outside Auto mode, or without a person, nothing is eaten.
    if (!Auto || !character) return;
    _target = character;
    // The state takes the model first; the person dies after.
    if (_currentState) _currentState->OnEatTarget(character->EatenModel());
    // Looked up again because the state's reaction may have ended the person already; one that is
    // disabled does not die a second time.
    if (AEatableCharacter* c = character.get(); c && c->isActiveAndEnabled()) c->Death();
    _target = nullptr;
}

void Tentacle::ResetTarget() {
    if (AEatableCharacter* target = _target.get()) {
        // The link is cleared only if it still points here, since another tentacle may have
        // claimed the person in the meantime.
        if (target->TentacleLink() == engine::Ptr<Tentacle>(this)) target->SetTentacleLink(nullptr);
    }
    _target = nullptr;
    if (_currentState) _currentState->OnTargetOut();
}

void Tentacle::OnEndEatCharacter() {
    // Finished with one person, the tentacle asks the manager to look at its target again.
    if (_tentaclesManager) _tentaclesManager->TestTarget(engine::Ptr<Tentacle>(this));
}

void Tentacle::SetEnemyTarget(engine::Ptr<engine::Transform> point, const engine::Vector3& scale) {
    if (AEatableCharacter* target = _target.get()) target->SetTentacleLink(nullptr);
    _target = nullptr;
    if (_currentState) _currentState->OnTargetEnemy(point, scale);
}

void Tentacle::StartEnemyEat(engine::Ptr<engine::Transform> point) {
    if (_currentState) _currentState->OnEnemyStartEat(point);
}

// --- showing ------------------------------------------------------------------------------------

void Tentacle::ShowTenacle(bool show) {
    // A ramp still running would write the length against the new one, so it is stopped first.
    StopCoroutine(_show);
    _show = {};
    // The ramp starts from a fixed end, not from the current length: showing goes from 0 to 1,
    // hiding from 1 to 0.
    const float start = show ? 0.0f : 1.0f;
    const float end = show ? 1.0f : 0.0f;
    // An inactive object gets its final length directly, without a ramp.
    if (!gameObject().activeInHierarchy()) {
        if (_tail) _tail->LengthMultiplier = end;
        return;
    }
    _show = StartCoroutine(ShowRamp(start, end));
}

engine::Routine Tentacle::ShowRamp(float start, float end) {
    float elapsed = 0;
    while (elapsed < kShowTime) {
        // Linear in time: halfway through hiding, 1 + (0 - 1) * 0.5 gives a length of 0.5.
        if (_tail) _tail->LengthMultiplier = start + (end - start) * std::clamp(elapsed / kShowTime, 0.0f, 1.0f);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last pass of the loop stops short of the full time, so the exact end value is written
    // here.
    if (_tail) _tail->LengthMultiplier = end;
    _show = {};
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
