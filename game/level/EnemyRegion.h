#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Level {

// A turning ring that sits on the floor under an enemy while it lives.
class EnemyRegion : public engine::Behaviour {
public:
    static constexpr float kTurnTime = 15;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kRaise = 0.01f;

    void Init(engine::Ptr<Unit::Characters::Enemy> enemy);
    void SetRadius(float radius);
    void OnEnemyDeath();

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_region", _region);
    }

private:
    engine::Ptr<engine::Image> _region;
    engine::Ptr<Unit::Characters::Enemy> _enemy;
};

}  // namespace Gorvane::Level
