#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/hero/spells/RocketTypes.h"

namespace engine {
class GameObject;
class MeshFilter;
class Routine;
class Transform;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class RocketDamageArea;
class RocketLauncher;

// One rocket of a slot: it leaves the slot on a cubic Bezier arc to its target, looking along the
// curve, and opens its explosion area where it lands.
class RocketMissle final : public engine::Behaviour {
public:
    void Init(engine::Ptr<RocketLauncher> spell);
    void SetMeshFilter(const engine::Ptr<engine::MeshFilter>& source);
    void SetTarget(engine::Ptr<Characters::Enemy> target);
    void OnExplosion();
    void OnMakeDamage(const std::vector<engine::Ptr<Characters::Enemy>>& enemies);
    // Back in its slot as it was loaded: the flight and the explosion under way end.
    void OnResetStartPosition();
    void ShowModel(bool show);

    LauncherSideType SideType() const { return _sideType; }
    void SetSideType(LauncherSideType side) { _sideType = side; }
    bool Exploded() const { return _explosion; }
    const engine::Ptr<RocketDamageArea>& DamageArea() const { return _damageArea; }
    const engine::Ptr<engine::GameObject>& Model() const { return _model; }
    const engine::Vector3& AimPoint() const { return _aim; }

    template <class V>
    void Fields(V& v) {
        v("_area", _area);
        v("_model", _model);
        v("_meshFilter", _meshFilter);
    }

private:
    engine::Routine Fly();

    engine::Ptr<RocketDamageArea> _area;
    engine::Ptr<RocketDamageArea> _damageArea;
    engine::Ptr<engine::GameObject> _model;
    engine::Ptr<engine::MeshFilter> _meshFilter;
    float _radius = 0;
    float _damage = 0;
    float _offset = 0;
    float _duration = 0;
    engine::Ptr<RocketLauncher> _rocketLauncher;
    engine::Ptr<Characters::Enemy> _target;
    engine::Ptr<engine::Transform> _startParent;
    engine::Vector3 _startLocalPosition{0, 0, 0};
    engine::Quaternion _startLocalRotation{1, 0, 0, 0};
    engine::Vector3 _startPoint{0, 0, 0};
    engine::Vector3 _aim{0, 0, 0};
    LauncherSideType _sideType = LauncherSideType::Right;
    bool _explosion = false;
};

}  // namespace Gorvane::Unit::MainHero
