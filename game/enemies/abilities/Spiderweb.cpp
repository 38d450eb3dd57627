/*
 * Runs a repeating attack: OnWarning puts an indicator on the ground point under the hero, Warning
 * shows it and sets the animator's attack trigger, Activate throws at it, and Restart leads back
 * to OnWarning after a pause. The current indicator links these steps, so Activate does nothing
 * until a warning has taken one, and the throw goes to the marked spot even if the hero has moved
 * on. Looking is switched off during the warning and on again by ResetLook. Stop cancels the
 * pending coroutines and hides the mark.
 */
#include "game/enemies/abilities/Spiderweb.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/abilities/AbilitySupport.h"
#include "game/enemies/abilities/MegaSpiderMissle.h"
#include "game/enemies/abilities/MissleIndicator.h"
#include "game/enemies/abilities/SpiderMissle.h"
#include "game/hero/PlayerHero.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters::Spell {

// With no hero or no free or new indicator nothing is scheduled, so the chain rests until
// OnWarning is called again.
void Spiderweb::OnWarning() {
    if (!gameObject().activeInHierarchy()) return;
    const engine::Ptr<MainHero::PlayerHero> hero = ControllerHero(_enemy);
    if (!hero) return;
    // A mark left over from a cycle that never threw goes away rather than staying busy.
    if (_currentMissleIndicator && _currentMissleIndicator->IsBusy()) _currentMissleIndicator->Hide(kQuickHide);
    _currentMissleIndicator = TakeIndicator();
    if (!_currentMissleIndicator) return;
    _currentMissleIndicator->SetPoint(GroundPointAt(*hero));
    StartCoroutine(Warning(_currentMissleIndicator));
}

// Takes the indicator by value, so it keeps working on its own mark if the current one is replaced
// meanwhile. With delays of 0.2 and 2 seconds the attack trigger comes 2.2 seconds after the
// warning plus the time the mark needs to be shown; that wait also ends if the pointer turns null.
engine::Routine Spiderweb::Warning(engine::Ptr<MissleIndicator> indicator) {
    co_await Quarn::Utils::Yielders::Get(kWarningDelay);
    Looking(false);
    indicator->transform().SetLocalScale(engine::Vec3::zero);
    indicator->Show(_indicatorShow, _useMegaMissle ? _megaMissleScaleRatio : _deafultMissleIndicatorScaleRatio);
    while (indicator && !indicator->IsShow()) co_await engine::NextFrame{};
    co_await Quarn::Utils::Yielders::Get(_delayBeforeAttack);
    if (const engine::Ptr<engine::Animator> animator = _enemy ? _enemy->Animator() : nullptr)
        animator->SetTrigger("attack");
}

void Spiderweb::Activate() {
    const engine::Ptr<MissleIndicator> indicator = _currentMissleIndicator;
    if (!indicator || !gameObject().activeInHierarchy()) return;
    const engine::Ptr<engine::Transform> target(&indicator->transform());
    if (_enemy && _enemy->IsBoss()) {
        // The mark stays under the bomb until the clip's Punch.
        if (const engine::Ptr<MegaSpiderMissle> bomb = TakeBomb()) {
            bomb->SetOriginIndicator(_originMissleIndicator);
            bomb->SetTargte(target, _damageDefaultMissle, _damageMegaMissle);
        }
    } else if (const engine::Ptr<SpiderMissle> blob = TakeBlob()) {
        indicator->Hide(kQuickHide);
        // Written on each throw, so a reused blob also follows the present field value.
        blob->SetLifeTime(_missleLifeTime);
        StartCoroutine(ResetLook());
        blob->SetTargte(target, _damageDefaultMissle);
    }
    // Set even when no projectile could be taken, so Restart still brings the next warning.
    _activate = true;
    StartCoroutine(Restart());
}

// For a boss this hides the mark and gives the look back, because Activate leaves both alone on
// that branch.
void Spiderweb::OnEvent() {
    if (_enemy && _enemy->IsBoss() && _currentMissleIndicator) _currentMissleIndicator->Hide(_indicatorHide);
    if (gameObject().activeInHierarchy()) StartCoroutine(ResetLook());
}

// A value of 30 gives 15 per blob and 30 for the bomb, used from the next throw on.
void Spiderweb::SetNewDamageValue(float damageValue) {
    _damageDefaultMissle = damageValue * 0.5f;
    _damageMegaMissle = damageValue;
}

engine::Routine Spiderweb::ResetLook() {
    co_await Quarn::Utils::Yielders::Get(_resetLook);
    Looking(true);
}

engine::Routine Spiderweb::Restart() {
    co_await Quarn::Utils::Yielders::Get(_delayAfterAttack);
    if (_activate) OnWarning();
}

void Spiderweb::Stop() {
    StopAllCoroutines();
    if (_currentMissleIndicator) _currentMissleIndicator->Hide(kQuickHide);
    _activate = false;
}

void Spiderweb::Looking(bool value) {
    if (const auto controller = _enemy ? _enemy->BehaviourController() : nullptr) controller->Looking(value);
}

engine::Vector3 Spiderweb::SpawnPosition() const {
    return _spawnPoint ? _spawnPoint->position() : transform().position();
}

// Reuses an indicator that is not busy and makes one only when none is free. The result may be
// null, which is not stored in the pool, so callers must check it.
engine::Ptr<MissleIndicator> Spiderweb::TakeIndicator() {
    if (auto free = LastFree(_indicators, [](const MissleIndicator& i) { return !i.IsBusy(); })) {
        free->transform().SetRotation(engine::Euler(90, 0, 0));
        return free;
    }
    if (!_originMissleIndicator) return {};
    auto indicator = engine::Instantiate(_originMissleIndicator, transform().position(), engine::Euler(90, 0, 0));
    if (indicator) _indicators.push_back(indicator);
    return indicator;
}

// A reused blob is moved back to the spawn position first, because the throw starts from where the
// blob is.
engine::Ptr<SpiderMissle> Spiderweb::TakeBlob() {
    if (auto free = LastFree(_blobs, [](const SpiderMissle& b) { return !b.OnScene(); })) {
        free->transform().SetPosition(SpawnPosition());
        return free;
    }
    if (!_originMissle) return {};
    auto blob = engine::Instantiate(_originMissle, SpawnPosition(), engine::Quaternion{1, 0, 0, 0});
    if (blob) _blobs.push_back(blob);
    return blob;
}

engine::Ptr<MegaSpiderMissle> Spiderweb::TakeBomb() {
    if (auto free = LastFree(_bombs, [](const MegaSpiderMissle& b) { return !b.OnScene(); })) {
        free->transform().SetPosition(SpawnPosition());
        return free;
    }
    if (!_originMegaMissle) return {};
    auto bomb = engine::Instantiate(_originMegaMissle, SpawnPosition(), engine::Quaternion{1, 0, 0, 0});
    if (bomb) _bombs.push_back(bomb);
    return bomb;
}

}  // namespace Gorvane::Unit::Characters::Spell
