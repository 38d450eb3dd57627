/*
 * Declares a spell whose state is two flags and a list. _activate says whether the spell runs and
 * _ignoreCollision whether contacts count; they differ during the start delay, when the spell is
 * active but still blind. The list is valid only while contacts count, so closing the zone empties
 * it.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

// A damage disc around the hero that opens while it fights: an enemy that comes in is hurt at once,
// everyone inside again after each cooldown.
class JetpackArea final : public AAdditionalSpell {
public:
    // Seconds for both the opening and the closing of the disc.
    static constexpr float kOpenTime = 0.5f;

    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;
    void OnZoneComplated() override;
    // Sets the disc to its full size at once, without the opening tween.
    void ApllyRadius();

    bool IsActive() const { return _activate; }
    bool IgnoresCollision() const { return _ignoreCollision; }
    const std::vector<engine::Ptr<Characters::Enemy>>& Enemies() const { return _enemies; }
    const engine::Ptr<engine::GameObject>& VisibleArea() const { return _visibleArea; }
    float AreaRadius() const { return _areaRadius; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_visibleArea", _visibleArea);
        v("_fx", _fx);
        v("_areaRadius", _areaRadius);
        v("_damage", _damage);
        v("_cooldown", _cooldown);
    }

private:
    engine::Routine Open();
    engine::Routine Hit();
    void HideDisc();
    void Enter(const engine::Ptr<Characters::Enemy>& enemy);

    engine::Ptr<engine::GameObject> _visibleArea;
    engine::Ptr<engine::ParticleSystem> _fx;
    // Drives both the overlap query at opening and the disc's size; later entries and exits come
    // from the trigger callbacks.
    float _areaRadius = 2;
    float _damage = 5;
    float _cooldown = 1;
    // Each enemy is listed once; handles may turn null while listed, so readers check them.
    std::vector<engine::Ptr<Characters::Enemy>> _enemies;
    bool _ignoreCollision = true;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::MainHero
