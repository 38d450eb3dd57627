#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Material;
class MeshRenderer;
class Routine;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class AMissile;
class ToxicPuddle;

// A ground marker that fades in where the hero stood, receives the missile thrown at it and then
// hurts the hero once on contact, leaving a toxic puddle for a while when it has one. It is busy
// (IsShow) from a Show until it is done, and its owner's reuse list hands it out again once free.
class DamageArea : public engine::Behaviour {
public:
    static constexpr const char* kColorProperty = "_BaseColor";
    static constexpr float kShownAlpha = 0.5f;
    static constexpr float kFadeRest = 0.5f;  // after every marker fade
    static constexpr float kPuddleScale = 2;
    static constexpr float kPuddleGrowTime = 0.175f;
    static constexpr float kPuddleShrinkTime = 0.5f;
    // Without a puddle to show where it lies, a landed area hurts only this long and is then free:
    // no invisible trap stays armed and the owner's list stays short.
    static constexpr float kImpactTime = 0.1f;

    // Damage and puddle time; the missile template (none for areas that are struck, not thrown) is
    // copied under the area, switched off until it is thrown.
    void Init(const engine::Ptr<AMissile>& missile, float damage, float missleLifeTime);
    // The thrown form: the marker fades in at the point, then the missile flies there from the spawn
    // point while the marker fades out; the landing arms the area.
    void Show(const engine::Vector3& targetPoint, const engine::Ptr<engine::Transform>& spawnPoint);
    // Marks the point only: the marker fades in, nothing is thrown.
    void Show(const engine::Vector3& targetPoint);
    // The marker fills from clear to opaque over `time`, then vanishes.
    void NewShow(const engine::Vector3& targetPoint, float time);
    // Throws the missile now, without touching the marker.
    void ShotMissle(const engine::Ptr<engine::Transform>& spawnPoint);
    void Hide();
    void NoShow() { _isShow = false; }
    void SetDamage(float damage) { _damage = damage; }
    void SetCollision(bool value) { _ignoreCollision = !value; }

    bool IsShow() const { return _isShow; }
    bool IgnoreCollision() const { return _ignoreCollision; }
    float Damage() const { return _damage; }
    float Alpha() const { return _aplha; }
    const engine::Ptr<AMissile>& Missile() const { return _missile; }
    const engine::Ptr<ToxicPuddle>& Puddle() const { return _puddle; }

    void OnEnable() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerStay(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
        v("_meshRenderer", _meshRenderer);
        v("_fadeTime", _fadeTime);
        v("_useAutoHide", _useAutoHide);
        v("_puddle", _puddle);
    }

private:
    engine::Routine Throw(engine::Ptr<engine::Transform> spawnPoint);
    engine::Routine Fade(float from, float to);
    engine::Routine Fill(float time);
    engine::Routine PuddleLife();
    engine::Routine CloseAfterImpact();
    void StartFade(engine::Routine fade);
    void Fire(const engine::Ptr<engine::Transform>& spawnPoint, bool fadeOut);
    void Landed();
    void ShowPuddle();
    void Free();
    void ApplyAlpha(float alpha);
    void SetMarkerVisible(bool visible);
    void TryHit(const engine::Ptr<engine::Collider>& other);

    engine::Ptr<AMissile> _missile;
    float _damage = 0;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    float _fadeTime = 0.25f;  // seconds
    bool _useAutoHide = false;
    engine::Ptr<ToxicPuddle> _puddle;
    float _missleLifeTime = 0;  // seconds the puddle stays
    float _aplha = kShownAlpha;
    engine::Color _startColor;
    bool _isShow = false;
    bool _ignoreCollision = true;

    engine::Ptr<engine::Material> _material;
    engine::RoutineHandle _fade{};
    engine::RoutineHandle _throw{};
    engine::RoutineHandle _life{};
};

}  // namespace Gorvane::Unit::Characters::Spell
