#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Level {

class LevelZone;

// An optional trigger inside a zone that starts its fight when the hero steps in; it fires once.
class StartFightTrigger : public engine::Behaviour {
public:
    void Init(engine::Ptr<LevelZone> zone) { _levelZone = zone; }
    bool IsCatch() const { return _isCatch; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

private:
    engine::Ptr<LevelZone> _levelZone;
    bool _isCatch = false;
};

}  // namespace Gorvane::Level
