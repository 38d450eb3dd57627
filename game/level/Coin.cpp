/*
 * Takes a coin from its appearance to its return to the pool. Spawn throws the model to a random
 * spot around the coin and sets it spinning. A manual coin then waits for the hero's touch, while
 * an automatic one flies at the target given by OnLevelCompleted. Both ways end in ReturnToPool,
 * as do a level change and a loss.
 */
#include "game/level/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AmountFxManager.h"
#include "game/level/CoinsPool.h"
#include "game/ui/UIEventServices.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane {

using UI::UIEventServices;

void Coin::OnEnable() {
    UIEventServices::OnNextLevel += engine::Delegate<void()>(this, &Coin::HardReturn);
    UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &Coin::HardReturn);
    _onScene = true;
    _onCollect = false;
    _touched = false;
    // Touches are ignored until the wait started by Spawn clears this, so a coin that is enabled
    // but not spawned cannot be picked up.
    _waitSpawn = true;
}

void Coin::OnDisable() {
    _onScene = false;
    // A coin sent back mid-move must not finish that move later, nor spin unseen in the pool.
    engine::KillTweens(transform());
    if (_model) engine::KillTweens(_model->transform());
    UIEventServices::OnNextLevel -= engine::Delegate<void()>(this, &Coin::HardReturn);
    UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &Coin::HardReturn);
}

void Coin::Init(CoinsPool& pool, bool manual) {
    _coinsPool = engine::Ptr<CoinsPool>(&pool);
    _manualCollect = manual;
}

void Coin::Spawn(engine::Ptr<Unit::MainHero::PlayerHero> /*hero*/) {
    _onLevelCompleted = false;
    if (_model) {
        engine::Transform& model = _model->transform();
        model.SetLocalEulerAngles({0, static_cast<float>(engine::Random::Range(-80, 81)), 0});
        Rotate();
        // The model lands up to 3.3 to either side, 0.875 to 1.875 up and between -1.5 and 0.5 in
        // depth.
        const engine::Vector3 offset{3.3f * engine::Random::Range(-1.0f, 1.0f),
                                     2.5f * engine::Random::Range(0.35f, 0.75f),
                                     2.0f * engine::Random::Range(-0.75f, 0.25f)};
        engine::TweenLocalMove(model, offset, kSpawnMoveDuration);
    }
    StartCoroutine(EndSpawnWait());
}

engine::Routine Coin::EndSpawnWait() {
    co_await Quarn::Utils::Yielders::Get(kIgnoreContactsFor);
    _waitSpawn = false;
}

void Coin::Rotate() {
    if (!_model) return;
    // Linear easing keeps the speed even from one turn to the next. The loop has no end of its
    // own; OnDisable kills it.
    engine::TweenRotate(_model->transform(), {0, 360, 0}, kSpinTurnSeconds, engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void Coin::ResetPosition() {
    if (_model) _model->transform().SetLocalPosition(engine::Vec3::zero);
}

void Coin::OnLevelCompleted(engine::Ptr<engine::Transform> target) {
    _target = target;
    // A manual coin stores the target but does not fly to it.
    if (!_manualCollect) _onLevelCompleted = true;
}

void Coin::Update() {
    if (!_onLevelCompleted || _manualCollect) return;
    if (!_target) {
        ReturnToPool();
        return;
    }
    if (!_model) {
        _onLevelCompleted = false;
        ReturnToPool();
        return;
    }
    engine::Transform& model = _model->transform();
    const engine::Vector3 goal = _target->position() + engine::Vector3(0, kTargetHeight, 0);
    // Only the model travels, the coin's own transform stays behind; ResetPosition brings the two
    // together again. The step never overshoots the goal: at speed 10 and a 0.02 s frame it is at
    // most 0.2.
    model.SetPosition(engine::MoveTowards(model.position(), goal, _pullSpeed * engine::Time::deltaTime()));
    if (engine::Distance(model.position(), goal) < kArrivalDistance) {
        _onLevelCompleted = false;
        ReturnToPool();
    }
}

void Coin::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    // _onCollect is set only after the outward move, so _touched is what stops a second contact
    // from starting the collection twice.
    if (_waitSpawn || !_manualCollect || _onCollect || _touched || !other) return;
    const auto hero = other->GetComponent<Unit::MainHero::PlayerHero>();
    if (!hero) return;
    _touched = true;
    CollectInto(hero);
}

void Coin::CollectInto(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    engine::Transform& t = transform();
    // Parented before the tweens start, so that both local moves follow the hero: first 1.5
    // further along z, then in to (0, 1, 0).
    t.SetParent(engine::Ptr<engine::Transform>(&hero->transform()));
    const engine::Ptr<Coin> self(this);
    engine::Tween out = engine::TweenLocalMoveZ(t, t.localPosition().z + 1.5f, _outDuration);
    if (_outCurve.length() > 0) out.SetEase(_outCurve);
    out.OnComplete([self, hero] {
        if (!self) return;
        self->_onCollect = true;
        engine::Tween in = engine::TweenLocalMove(self->transform(), {0, 1, 0}, self->_inDuration);
        if (self->_inCurve.length() > 0) in.SetEase(self->_inCurve);
        in.OnComplete([self, hero] {
            if (!self) return;
            // An amount of 0 shows the icon without a number.
            if (hero && hero->AmountFx()) hero->AmountFx()->Show(0, 0, 0);
            self->_onLevelCompleted = false;
            self->ReturnToPool();
        });
    });
}

void Coin::HardReturn() {
    ReturnToPool();
}

void Coin::ReturnToPool() {
    _onLevelCompleted = false;
    // With a pool, the coin is handed over and the pool decides what becomes of it; without one it
    // is just switched off.
    if (_coinsPool) {
        _coinsPool->ReturnCoins(engine::Ptr<Coin>(this), 0);
        return;
    }
    gameObject().SetActive(false);
}

}  // namespace Gorvane
