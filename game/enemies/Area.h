#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class Enemy;

// A disc under an enemy, coloured by whether the hero's power is above the enemy's health.
class Area : public engine::Behaviour {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_enemy", _enemy);
        v("_meshRenderer", _meshRenderer);
        v("_dangerColor", _dangerColor);
        v("_safetyColor", _safetyColor);
    }

private:
    void OnUpdatePlayerPower(int power);

    engine::Ptr<Enemy> _enemy;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Color _dangerColor = engine::Color::Red();
    engine::Color _safetyColor = engine::Color::Green();
};

}  // namespace Gorvane::Unit::Characters
