#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Level {

class LevelZoneDoor;

// The trigger behind a zone door: remembers that the hero went through, which hides the pointer to
// the next room. The hero pressed against its shut door has not gone through: the room ahead must
// still be reported, or the level sections beyond it never rise.
class DoorChecker : public engine::Behaviour {
public:
    bool PlayerCatch() const { return _playerCatch; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    // Standing in it as the door opens counts once the door is open.
    void OnTriggerStay(engine::Ptr<engine::Collider> other) override;

private:
    // The hero, through an open door, has passed it: the pointer to the room ahead goes.
    void Catch(const engine::Ptr<engine::Collider>& other);
    bool DoorShut();
    bool IsHero(const engine::Ptr<engine::Collider>& other) const;

    bool _playerCatch = false;
    bool _doorLooked = false;
    engine::Ptr<LevelZoneDoor> _door;
};

}  // namespace Gorvane::Level
