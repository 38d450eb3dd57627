#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Level {

// The trigger behind a zone door: remembers that the hero went through, which hides the pointer to
// the next room.
class DoorChecker : public engine::Behaviour {
public:
    bool PlayerCatch() const { return _playerCatch; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

private:
    bool _playerCatch = false;
};

}  // namespace Gorvane::Level
