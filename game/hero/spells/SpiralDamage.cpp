/*
 * Runs the skull as a cycle split between coroutines, a tween and Update. Activate waits, then
 * Launch starts a tween that moves only _targetPoint, while Update carries the head along with it.
 * When the tween completes, WaitThenReturn raises _isReturn, Update flies the head home and
 * Cooldown leads back to Launch. The flags _isLaunch and _isReturn tell Update which leg it is on,
 * and Stop cuts the cycle at deactivation, zone end or death.
 */
#include "game/hero/spells/SpiralDamage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/DamageHead.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::MainHero {

void SpiralDamage::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    if (DamageHead* head = _head.get()) {
        head->Init(engine::Ptr<SpiralDamage>(this));
        head->Show(false);
    } else {
        engine::Debug::LogWarning("SpiralDamage '{}': no skull, the spell sweeps nothing", name());
    }
    // Remembers the resting place before any sweep detaches the spell; Rest puts it back under
    // this parent at this local position.
    _startParent = transform().parent();
    _startLocalPostion = transform().localPosition();
}

void SpiralDamage::SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) {
    _aggregator = aggregator;
}

void SpiralDamage::Announce(SpiralAttack value) const {
    if (Quarn::Events::LESAggregator* hub = _aggregator.get()) hub->Invoke(value);
}

void SpiralDamage::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(StartLater());
}

engine::Routine SpiralDamage::StartLater() {
    co_await engine::WaitForSeconds(delayBeforeStartAttack);
    // The spell may have been switched off during the wait, so the flag is tested again.
    if (_activate) Launch();
}

void SpiralDamage::Launch() {
    // The skull is out (sweeping or on its way back): one sweep at a time.
    if (_isLaunch || _isReturn || !_head || !_targetPoint) return;
    _head->Show(true);
    // Detached with its world place kept, so that the hero's movement does not drag the spiral
    // along.
    transform().SetParent(nullptr, true);
    _isLaunch = true;
    Announce(SpiralAttack::OnStartAttack);
    _sweep = engine::TweenSpiral(*_targetPoint, _moveDuration, engine::Vec3::up, engine::SpiralMode::Expand,
                                 _movingSpeed, _frequency, 0);
    if (_movingCurve.length() > 0) _sweep.SetEase(_movingCurve);
    _sweep.OnComplete([self = engine::Ptr<SpiralDamage>(this)] {
        SpiralDamage* spell = self.get();
        // The tween may outlive the spell or complete after Stop has cleared _isLaunch; in both
        // cases no return may start.
        if (!spell || !spell->_isLaunch) return;
        spell->_isLaunch = false;
        if (spell->gameObject().activeInHierarchy()) spell->StartCoroutine(spell->WaitThenReturn());
    });
}

engine::Routine SpiralDamage::WaitThenReturn() {
    co_await engine::WaitForSeconds(_delayBeforeReturn);
    // The skull shrinks before the flight home, and only then does Update get leave to move it.
    if (DamageHead* head = _head.get()) head->ResetScale();
    _isReturn = true;
}

void SpiralDamage::Update() {
    DamageHead* head = _head.get();
    if (!head) return;
    if (_isLaunch && _targetPoint) {
        head->transform().LookAt(_targetPoint->position());
        head->transform().SetPosition(_targetPoint->position());
    }
    const AdditionalSpellManager* manager = spellManager.get();
    if (!_isReturn || !manager) return;
    const engine::Vector3 home = manager->transform().position();
    head->transform().LookAt(home);
    // The skull aims above the manager, whose position is read anew each frame, so it also catches
    // up with a walking hero.
    const engine::Vector3 aim = home + engine::Vector3{0, kReturnHeight, 0};
    const engine::Vector3 at = head->transform().position();
    const engine::Vector3 delta = aim - at;
    const float distance = glm::length(delta);
    const float step = _returnSpeed * engine::Time::deltaTime();
    // With speed 100 and a frame of 0.02 s the step is 2: from 10 units away the skull moves to 8,
    // from 1.5 units it lands on the aim. Taking the aim when distance <= step also keeps a zero
    // distance out of the division.
    head->transform().SetPosition(distance <= step ? aim : at + delta / distance * step);
    if (engine::Distance(head->transform().position(), aim) > kArriveDistance) return;
    Rest();
    if (_activate) StartCoroutine(Cooldown());
    _isReturn = false;
    Announce(SpiralAttack::OnEndAttack);
}

engine::Routine SpiralDamage::Cooldown() {
    co_await engine::WaitForSeconds(_coolDown);
    if (_activate) Launch();
}

// Hides the skull first, then undoes everything the sweep moved: the spell's parent and local
// pose, the tween's target point and the head. The next spiral therefore starts from the hero
// again.
void SpiralDamage::Rest() {
    if (DamageHead* head = _head.get()) head->Show(false);
    transform().SetParent(_startParent, false);
    transform().SetLocalPosition(_startLocalPostion);
    transform().SetLocalRotation({1, 0, 0, 0});
    if (engine::Transform* point = _targetPoint.get()) {
        point->SetLocalPosition({0, 0, 0});
        point->SetLocalRotation({1, 0, 0, 0});
    }
    if (DamageHead* head = _head.get()) {
        head->transform().SetLocalPosition({0, 0, 0});
        head->transform().SetLocalRotation({1, 0, 0, 0});
    }
}

void SpiralDamage::Stop() {
    StopAllCoroutines();
    _activate = false;
    // Read before the flags are cleared below, since the closing announcement depends on it.
    const bool out = _isLaunch || _isReturn;
    _sweep.Kill();
    _isLaunch = false;
    _isReturn = false;
    Rest();
    // The sweep under way ends here, announced once.
    if (out) Announce(SpiralAttack::OnEndAttack);
}

void SpiralDamage::Diactivate() {
    Stop();
}

void SpiralDamage::OnZoneComplated() {
    Stop();
}

void SpiralDamage::OnPlayerDeath() {
    Stop();
}

}  // namespace Gorvane::Unit::MainHero
