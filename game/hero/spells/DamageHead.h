#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class SpiralDamage;

// The skull of the spiral spell: hurts every enemy it touches while its spell sweeps or flies back.
class DamageHead final : public engine::Behaviour {
public:
    static constexpr float kShowTime = 0.5f;
    static constexpr float kResetTime = 0.25f;

    void Init(engine::Ptr<SpiralDamage> spiral);
    void Show(bool show);
    void ResetScale();

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool IsShown() const;

    template <class V>
    void Fields(V& v) {
        v("_model", _model);
    }

private:
    engine::Ptr<engine::GameObject> _model;
    engine::Ptr<SpiralDamage> _spiral;
    float _damage = 0;
};

}  // namespace Gorvane::Unit::MainHero
