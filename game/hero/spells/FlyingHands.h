#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/SpellSettings.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class DamageSphere;

// A ring of damage spheres turning around the hero without pause; while the hero fights they fly
// out, stay out for a life time, fly back, wait a cooldown and fly out again.
class FlyingHands final : public AAdditionalSpell {
public:
    void Init(engine::Ptr<AdditionalSpellManager> manager) override;
    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void FakeAttack() override;
    void Diactivate() override;
    void OnZoneComplated() override;
    // A sphere finished its fly-out / fly-back.
    void HandIsShow();
    void HandIsHide();

    bool IsActive() const { return _activate; }
    int CompleteChecker() const { return _completeChecker; }
    float CircleDuration() const { return _circleDuration; }
    const SpellSettings& Settings() const { return _settings; }
    const std::vector<engine::Ptr<DamageSphere>>& Spheres() const { return _spheres; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_spheres", _spheres);
        v("_circleDuration", _circleDuration);
        v("_settings", _settings);
        v("_damage", _damage);
    }

private:
    engine::Routine DelayedStart();
    engine::Routine LifeTime();
    engine::Routine CoolDown();
    void ShowAll();
    void HideAll();

    std::vector<engine::Ptr<DamageSphere>> _spheres;
    float _circleDuration = 5;
    SpellSettings _settings;
    float _damage = 5;
    engine::Ptr<AdditionalSpellManager> _manager;
    bool _activate = false;
    int _completeChecker = 0;
};

}  // namespace Gorvane::Unit::MainHero
