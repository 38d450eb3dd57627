/*
 * Moves a growing trigger volume forward with two tweens and damages enemies that enter it. Init
 * copies the settings and must run before Activate, which puts the wave on scene, detaches its
 * effect and marker, and starts the scale and move tweens. From then on LateUpdate drags the
 * detached effect along, until ReturnLater gathers the parts again and hands the wave to its
 * speaker. The _onScene flag gates both the dragging and the damage, and the speaker reads it to
 * tell a free wave from a busy one.
 */
#include "game/hero/spells/SpeakerDamageWave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/SpeakerWave.h"
#include "game/hero/spells/SpeakerWaveSettings.h"

namespace Gorvane::Unit::MainHero {

namespace {
// The tweener eases over 0..1; a life-time curve spans its own keys (0.._lifeTime by default).
engine::AnimationCurve OverUnitSpan(const engine::AnimationCurve& curve) {
    const float start = curve.StartTime();
    const float span = curve.EndTime() - start;
    // A curve with fewer than two keys or no width comes back unchanged, which also keeps span
    // from being zero in the division below.
    if (curve.length() < 2 || span <= 0) return curve;
    std::vector<engine::Keyframe> keys = curve.keys();
    for (engine::Keyframe& key : keys) {
        key.time = (key.time - start) / span;
        // Squeezing time by span makes slopes steeper by the same factor: on a 0..2 curve, a key
        // at time 1 with tangent 0.5 becomes time 0.5 with tangent 1.
        key.inTangent *= span;
        key.outTangent *= span;
    }
    return engine::AnimationCurve(std::move(keys));
}
}  // namespace

void SpeakerDamageWave::Init(const SpeakerWaveSettings& settings, engine::Ptr<SpeakerWave> speaker) {
    _speaker = speaker;
    _speed = settings.Speed;
    _lenght = settings.Lenght;
    _maxScale = settings.MaxScale;
    _damage = settings.Damage;
    // The default 20 units at 10 units per second take 2 seconds; a speed of zero or less gives 0
    // instead of dividing by it.
    _lifeTime = _speed > 0 ? _lenght / _speed : 0.0f;
    _useAnimationCurve = settings.UseAnimationCurve;
    if (_useAnimationCurve) {
        _scaleByLifeTime = settings.ScaleByLifeTime;
        _speedByLifeTime = settings.SpeedByLifeTime;
    } else {
        _scaleByLifeTime = engine::AnimationCurve::Linear(0, 0, _lifeTime, 1);
        _speedByLifeTime = _scaleByLifeTime;
    }
    transform().SetLocalScale({_minScale, _minScale, _minScale});
}

void SpeakerDamageWave::Activate() {
    engine::Transform& t = transform();
    t.SetLocalScale({_minScale, _minScale, _minScale});
    _onScene = true;
    if (engine::ParticleSystem* fx = _fx.get()) {
        fx->Play();
        // Once detached, the effect no longer inherits the wave's movement or growth, so
        // LateUpdate copies both onto it.
        fx->transform().SetParent(nullptr, true);
    }
    engine::Vector3 end = t.position() + t.forward() * _lenght;
    if (engine::Transform* marker = _target.get()) {
        // With a marker, the path is measured from the marker's own place and facing, so both are
        // read before it is moved to the end point.
        const engine::Vector3 p = marker->position();
        const engine::Vector3 f = marker->forward();
        marker->SetParent(nullptr, true);
        marker->SetLocalScale({1, 1, 1});
        end = p + f * _lenght;
        marker->SetPosition(end);
    }
    engine::Tween grow = engine::TweenScale(t, _maxScale, _lifeTime);
    if (_scaleByLifeTime.length() > 0) grow.SetEase(OverUnitSpan(_scaleByLifeTime));
    engine::Tween travel = engine::TweenMove(t, end, _lifeTime);
    if (_speedByLifeTime.length() > 0) travel.SetEase(OverUnitSpan(_speedByLifeTime));
    if (gameObject().activeInHierarchy()) StartCoroutine(ReturnLater());
}

engine::Routine SpeakerDamageWave::ReturnLater() {
    // Waits 0.1 seconds past the tweens' duration, 2.1 seconds with the default settings, before
    // the wave is folded up.
    co_await engine::WaitForSeconds(_lifeTime + kReturnDelay);
    const engine::Ptr<engine::Transform> self(&transform());
    if (engine::ParticleSystem* fx = _fx.get()) {
        fx->transform().SetParent(self, false);
        fx->transform().SetLocalPosition({0, 0, 0});
        fx->transform().SetLocalRotation({1, 0, 0, 0});
    }
    if (engine::Transform* marker = _target.get()) {
        marker->SetParent(self, false);
        marker->SetLocalPosition({0, 0, 0});
        marker->SetLocalRotation({1, 0, 0, 0});
    }
    transform().SetLocalScale({0, 0, 0});
    if (SpeakerWave* speaker = _speaker.get())
        speaker->RetunToPool(engine::Ptr<SpeakerDamageWave>(this));
    else
        gameObject().SetActive(false);
}

void SpeakerDamageWave::LateUpdate() {
    if (!_onScene) return;
    if (engine::ParticleSystem* fx = _fx.get()) {
        fx->transform().SetPosition(transform().position());
        fx->transform().SetLocalScale(transform().localScale());
    }
}

void SpeakerDamageWave::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other || !_onScene) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    // A hit does not spend the wave, so it flies on and can hurt further enemies.
    if (Characters::Enemy* e = enemy.get(); e && !e->IsNeutralize()) e->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::MainHero
