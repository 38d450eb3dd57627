#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/SpiralAttack.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class DamageHead;

// A skull that leaves the hero, grows and sweeps the ground on a widening spiral, waits, shrinks,
// flies back above the hero and sets out again after a cooldown. Each sweep's start and end are
// announced on the skull part's local hub.
class SpiralDamage final : public AAdditionalSpell {
public:
    static constexpr float kReturnHeight = 6;
    static constexpr float kArriveDistance = 1;

    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;
    void OnZoneComplated() override;
    void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator) override;
    void OnPlayerDeath() override;
    // One sweep, unless one is under way.
    void Launch();

    void Update() override;

    float Damage() const { return _damage; }
    float SkullScale() const { return _skullScale; }
    bool IsLaunch() const { return _isLaunch; }
    bool IsReturn() const { return _isReturn; }
    bool IsActive() const { return _activate; }
    const engine::Ptr<DamageHead>& Head() const { return _head; }
    const engine::Ptr<engine::Transform>& TargetPoint() const { return _targetPoint; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_damage", _damage);
        v("_coolDown", _coolDown);
        v("_returnSpeed", _returnSpeed);
        v("_delayBeforeReturn", _delayBeforeReturn);
        v("_skullScale", _skullScale);
        v("_moveDuration", _moveDuration);
        v("_movingSpeed", _movingSpeed);
        v("_frequency", _frequency);
        v("_movingCurve", _movingCurve);
        v("_targetPoint", _targetPoint);
        v("_head", _head);
    }

private:
    engine::Routine StartLater();
    engine::Routine WaitThenReturn();
    engine::Routine Cooldown();
    // The skull is back above the hero: the spell takes its place on the hero again.
    void Rest();
    // Deactivation, zone end and death: no sweep goes on and the skull hurts nobody.
    void Stop();
    void Announce(SpiralAttack value) const;

    float _damage = 1;
    float _coolDown = 2;
    float _returnSpeed = 100;
    float _delayBeforeReturn = 0.5f;
    float _skullScale = 2;
    float _moveDuration = 5;
    float _movingSpeed = 2;
    float _frequency = 10;
    engine::AnimationCurve _movingCurve;
    engine::Ptr<engine::Transform> _targetPoint;
    engine::Ptr<DamageHead> _head;
    bool _activate = false;
    bool _isLaunch = false;
    engine::Vector3 _startLocalPostion{0, 0, 0};
    bool _isReturn = false;
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
    engine::Ptr<engine::Transform> _startParent;
    engine::Tween _sweep;
};

}  // namespace Gorvane::Unit::MainHero
