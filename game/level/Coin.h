#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "game/services/ServicesForward.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Gorvane {

class CoinsPool;

// One coin of a burst: it springs out, spins, and at the zone end flies to the hero or waits for the
// hero's touch. Leaving the win screen or losing sends it back to its pool at once.
class Coin : public engine::Behaviour {
public:
    static constexpr float kSpawnMoveDuration = 0.65f;
    static constexpr float kIgnoreContactsFor = 0.75f;
    static constexpr float kSpinTurnSeconds = 2.0f;
    static constexpr float kTargetHeight = 2.0f;
    static constexpr float kArrivalDistance = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // In manual mode the hero's touch collects the coin once it stopped ignoring contacts.
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    void Init(CoinsPool& pool, bool manual);
    // The hero is not kept: the zone end names the target, a touch brings its own hero.
    void Spawn(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // Back to the pool at once.
    void HardReturn();
    void ResetPosition();
    void Rotate();
    // Flies to the target unless the coin waits for a touch.
    void OnLevelCompleted(engine::Ptr<engine::Transform> target);

    bool OnScene() const { return _onScene; }
    bool IsManual() const { return _manualCollect; }
    bool IsFlying() const { return _onLevelCompleted; }
    bool WaitsSpawn() const { return _waitSpawn; }
    engine::Ptr<engine::GameObject> Model() const { return _model; }

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
        v("_pullSpeed", _pullSpeed);
        v("_outDuration", _outDuration);
        v("_outCurve", _outCurve);
        v("_inDuration", _inDuration);
        v("_inCurve", _inCurve);
    }

private:
    void ReturnToPool();
    engine::Routine EndSpawnWait();
    void CollectInto(engine::Ptr<Unit::MainHero::PlayerHero> hero);

    engine::Ptr<engine::GameObject> _model;
    engine::Ptr<CoinsPool> _coinsPool;
    bool _onScene = false;
    bool _onLevelCompleted = false;
    engine::Ptr<engine::Transform> _target;
    float _pullSpeed = 20;
    bool _manualCollect = false;
    bool _onCollect = false;
    // A touch was taken: the collection runs and no second contact starts another.
    bool _touched = false;
    bool _waitSpawn = false;
    float _outDuration = 0.2f;
    engine::AnimationCurve _outCurve;
    float _inDuration = 0.2f;
    engine::AnimationCurve _inCurve;
};

}  // namespace Gorvane
