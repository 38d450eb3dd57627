#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class SpeakerWave;
struct SpeakerWaveSettings;

// One sound wave of the speaker: it travels a set length ahead while it grows, hurting every enemy
// it sweeps over, and goes back to its speaker's pool a moment after it arrives.
class SpeakerDamageWave final : public engine::Behaviour {
public:
    static constexpr float kReturnDelay = 0.1f;

    void Init(const SpeakerWaveSettings& settings, engine::Ptr<SpeakerWave> speaker);
    void Activate();

    void LateUpdate() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool OnScene() const { return _onScene; }
    void SetOnScene(bool onScene) { _onScene = onScene; }
    float LifeTime() const { return _lifeTime; }
    const engine::Ptr<engine::Transform>& Marker() const { return _target; }

    template <class V>
    void Fields(V& v) {
        v("_target", _target);
        v("_fx", _fx);
        v("_minScale", _minScale);
    }

private:
    engine::Routine ReturnLater();

    engine::Ptr<engine::Transform> _target;
    engine::Ptr<engine::ParticleSystem> _fx;
    float _speed = 0;
    float _lenght = 0;
    float _minScale = 1;
    float _maxScale = 1;
    float _damage = 0;
    bool _useAnimationCurve = false;
    engine::AnimationCurve _scaleByLifeTime;
    engine::AnimationCurve _speedByLifeTime;
    float _lifeTime = 0;
    engine::Ptr<SpeakerWave> _speaker;
    bool _onScene = false;
};

}  // namespace Gorvane::Unit::MainHero
