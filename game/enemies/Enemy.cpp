/*
 * Carries an enemy from set-up to death. Init introduces it to its companions, Spawn makes it
 * solid, and TakeDamage passes hits to the health component, which calls Neutralize when nothing
 * is left. Neutralize tells the splitter, wave, ability, behaviour and controller, pays any unique
 * reward and deactivates the object. While enabled, the enemy also listens to a shared target
 * event that drives its ring and health bar. The configured health stays here; the live value
 * belongs to EnemyHealth.
 */
#include "game/enemies/Enemy.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/DividingMonster.h"
#include "game/enemies/EnemyBody.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/TargetCircle.h"
#include "game/enemies/abilities/ASpell.h"
#include "game/enemies/behaviours/AEnemyBehav.h"
#include "game/level/AttackWave.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::Characters {

void Enemy::Init(engine::Ptr<Level::AttackWave> wave) {
    _wave = wave;
    Init();
}

void Enemy::Init() {
    // A boss gives up the unique reward first, because the health set-up and the unique look below
    // both read this flag.
    if (_isBoss) _isUniqueReward = false;
    if (_behaviourController)
        _behaviourController->Init(this);
    else
        engine::Debug::LogWarning("Enemy '{}': no behaviour controller, it will not fight", name());
    if (_enemyBehav) _enemyBehav->Init(this);
    if (_spell) _spell->Init(this);
    if (_dividingMonster) _dividingMonster->Init(this);
    if (_health)
        _health->Init(this, _wave);
    else
        engine::Debug::LogWarning("Enemy '{}': no enemy health", name());
    if (_isUniqueReward) ShowUniqueLook();
}

void Enemy::DividingInit(engine::Ptr<Level::AttackWave> wave,
                         engine::Ptr<Characters::DividingMonster> splitter, const DividingMonsterData& data,
                         int descendantIndex) {
    _wave = wave;
    _dividingManager = splitter;
    _descendantIndex = descendantIndex;
    // Cleared before Init, which would otherwise have the copy's own splitter fill a stock in
    // turn.
    _dividingMonster = nullptr;
    // Also needed before Init, where the health component copies this value.
    _healthValue = data.Health;
    if (_spell) _spell->SetNewDamageValue(data.Damage);
    Init();
}

void Enemy::SetNewHealthValue(float ratio) {
    // The configured value is left unchanged, so ratios do not pile up: with 200 configured, 1.5
    // gives 300 and a later 2 gives 400, not 600.
    if (_health) _health->UpdateHealthValue(_healthValue * ratio);
}

void Enemy::Spawn() {
    if (_ancor) _ancor->Spawn();
    // Reverses what OnEnable did: the collider comes back on and the body regains its own
    // kinematic setting.
    if (_mainCollider) _mainCollider->SetEnabled(true);
    HoldBody(false);
}

void Enemy::TakeDamage(float damage) {
    // Weapons skip the dead, but one volley can hold several hits for the same enemy.
    if (_isNeutralize || _healthValue <= 0) return;
    // A NaN would spread into the live health, fail its "greater than zero" test and kill the
    // enemy; negative infinity would raise that health to infinity.
    if (!std::isfinite(damage)) {
        engine::Debug::LogWarning("Enemy '{}': a hit of {} is ignored", name(), damage);
        return;
    }
    if (_health) _health->OnTakeDamage(damage);
    // The hit may just have killed the enemy through Neutralize, so its state is read again. A hit
    // during a running flash still hurts but starts no second one.
    if (!_showFeedBack && !_isNeutralize && gameObject().activeInHierarchy()) StartCoroutine(Flash());
}

void Enemy::Neutralize() {
    if (_isNeutralize) return;
    // Set ahead of the calls below, so a nested call from one of them returns at once.
    _isNeutralize = true;
    // The descendants join the wave before this enemy leaves it, so a split never empties the wave.
    if (_dividingMonster)
        _dividingMonster->OnDeathMainEnemy(
            _behaviourController ? _behaviourController->playerHero() : nullptr, _wave);
    // This is the splitter that made the enemy, while _dividingMonster is its own. DividingInit
    // sets the one and clears the other, so a descendant reports only here.
    if (_dividingManager) _dividingManager->OnEnemyDeath(this);
    if (_wave) _wave->RemoveEnemy(this);
    if (_targetCircle) _targetCircle->gameObject().SetActive(false);
    if (_spell) _spell->OnEnemyDeath();
    if (_enemyBehav) _enemyBehav->OnDeath();
    if (_behaviourController) _behaviourController->Death();
    if (_ancor) {
        _ancor->transform().SetParent(nullptr, true);
        _ancor->Death();
    }
    if (_isUniqueReward) {
        const engine::Ptr<GameEconomy> economy = GameEconomy::Instance();
        if (const engine::Ptr<GridTokens> tokens = economy ? economy->GridTokens() : nullptr)
            tokens->AddTempTokens(_uniqueRewards);
        else
            engine::Debug::LogWarning("Enemy '{}': no economy, its unique reward is lost", name());
    }
    // A flash cut short never reaches its closing steps, so its flag and the materials are reset
    // by hand.
    StopAllCoroutines();
    _showFeedBack = false;
    SetFlash(0, true);
    gameObject().SetActive(false);
}

void Enemy::HideHealthBar(bool hide) {
    if (_health) _health->Hide(hide);
}

void Enemy::HideProgressBar(bool hide) {
    HideHealthBar(hide);
    _tempHide = hide;
}

engine::Vector3 Enemy::GetScale() const {
    return transform().localScale();
}

void Enemy::OnEnable() {
    // Paired with the removal in OnDisable; without that the shared event would go on calling a
    // disabled enemy.
    Services::OnShowTarget += engine::Delegate<void(engine::Ptr<Enemy>)>(this, &Enemy::CheckTargetCircle);
    if (_mainCollider) _mainCollider->SetEnabled(false);
    HoldBody(true);
}

void Enemy::HoldBody(bool hold) {
    if (hold) {
        // Enabled again before its spawn: it is still held, and its own setting is the one kept.
        if (_heldBody) return;
        _heldBody = GetComponent<engine::Rigidbody>();
        if (!_heldBody) return;
        _heldBodyWasKinematic = _heldBody->isKinematic();
        _heldBody->SetIsKinematic(true);
        return;
    }
    if (!_heldBody) return;
    _heldBody->SetIsKinematic(_heldBodyWasKinematic);
    // Empty means not held: a later enable can take a fresh hold, and a second release does
    // nothing.
    _heldBody = nullptr;
}

void Enemy::OnDisable() {
    Services::OnShowTarget -= engine::Delegate<void(engine::Ptr<Enemy>)>(this, &Enemy::CheckTargetCircle);
    StopAllCoroutines();
    // Left set by a stopped flash, this flag would keep TakeDamage from ever starting another.
    _showFeedBack = false;
}

void Enemy::CheckTargetCircle(engine::Ptr<Enemy> target) {
    const bool chosen = target.get() == this;
    if (_targetCircle) {
        if (chosen)
            _targetCircle->Activate();
        else
            _targetCircle->Diactivate();
    }
    // The chosen enemy shows its bar and the others hide theirs, unless HideProgressBar(true) has
    // taken control of it.
    if (!_tempHide) HideHealthBar(!chosen);
}

void Enemy::ShowUniqueLook() {
    // The ring is restyled on every Init, while the effect below is created once.
    if (_targetCircle) _targetCircle->SetUnique();
    if (_uniqueLookShown) return;
    const engine::Ptr<UniqueDataManager> manager = UniqueDataManager::Instance();
    const engine::Ptr<UniqueEnemyData> data = manager ? manager->UniqueEnemyData() : nullptr;
    if (!data || !data->Fx()) {
        engine::Debug::LogWarning("Enemy '{}': no unique enemy effect in the scene", name());
        return;
    }
    const engine::Ptr<engine::Transform> ring =
        _targetCircle ? engine::Ptr<engine::Transform>(&_targetCircle->transform())
                      : engine::Ptr<engine::Transform>(&transform());
    const engine::Ptr<engine::ParticleSystem> fx = engine::Instantiate(data->Fx(), ring);
    if (!fx) return;
    engine::Transform& t = fx->transform();
    t.SetParent(engine::Ptr<engine::Transform>(&transform()), true);
    t.SetLocalScale(engine::Vector3(t.localScale().x + data->AdditionFxScale()));
    t.SetLocalPosition(engine::Vec3::zero);
    fx->Play();
    // Set only once the effect exists, so a failed attempt is tried again at the next Init.
    _uniqueLookShown = true;
}

engine::Routine Enemy::Flash() {
    _showFeedBack = true;
    SetFlash(kFlick, false);
    for (float elapsed = 0;;) {
        // The strength falls in a straight line: 0.02 s in, it is 0.75 × (1 − 0.4) = 0.45. The
        // test after it lets the last pass write zero.
        SetFlash(kFlick * (1 - engine::Mathf::Clamp01(elapsed / kFlickTime)), false);
        if (elapsed >= kFlickTime) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    SetFlash(0, true);
    // The flag stays set through this rest, which keeps rapid hits from merging into one constant
    // glow.
    co_await engine::WaitForSeconds{kFlickRest};
    _showFeedBack = false;
}

void Enemy::SetFlash(float flick, bool clearShake) {
    for (const engine::Ptr<engine::Material>& material : FlashMaterials()) {
        if (!material) continue;
        material->SetFloat(kFlickProperty, flick);
        // Shake is only ever cleared here, at the end of a flash and at death.
        if (clearShake) material->SetFloat(kShakeProperty, 0);
    }
}

const std::vector<engine::Ptr<engine::Material>>& Enemy::FlashMaterials() {
    // A flag rather than an emptiness test, so a model without materials is not looked up again at
    // every flash step.
    if (_flashMaterialsTaken) return _flashMaterials;
    _flashMaterialsTaken = true;
    if (_noSkinnedMesh) {
        if (_meshRenderer) _flashMaterials.push_back(_meshRenderer->material());
    } else if (_skinnedMesh) {
        _flashMaterials = _skinnedMesh->materials();
    }
    return _flashMaterials;
}

}  // namespace Gorvane::Unit::Characters
