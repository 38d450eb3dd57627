#pragma once
#include "engine/core/RoutineHandle.h"
#include "game/enemies/abilities/AMissile.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// A missile with no flight: the area it serves is live the moment it is thrown.
class IceStorm final : public AMissile {
public:
    void Firing(engine::Ptr<engine::Transform> spawnPoint, engine::Ptr<engine::Transform> targetPoint,
                std::function<void()> callback) override;
    void SetHideTime(float time, engine::Ptr<DamageArea> area) override;

    float HideTime() const { return _hideTime; }
    const engine::Ptr<DamageArea>& Area() const { return _area; }

    template <class V>
    void Fields(V& /*v*/) {}

private:
    float _hideTime = 0;
    engine::Ptr<DamageArea> _area;
};

}  // namespace Gorvane::Unit::Characters::Spell
