#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class Behaviour;
class Routine;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

// Contact damage of a behaviour whose body hurts the hero: one hit when the hero comes in range, then
// one per window while it stays. Its routines run on the owning behaviour.
class ContactDamageWindow {
public:
    // How a dead hero is treated.
    enum class DeadHero {
        SkipAttempt,  // no hit and the window stays open
        SkipDamage,   // no hit and no closing, but the retry after the window still comes
        Ignore,       // hit anyway (the hero's own damage ignores a dead hero)
    };

    ContactDamageWindow(engine::Behaviour& owner, DeadHero rule) : _owner(&owner), _rule(rule) {}

    // The hero entered the range. It is marked even while the window is closed, so it is hit as soon
    // as the window opens again.
    void OnEnter(engine::Ptr<MainHero::PlayerHero> hero, float damage, float duration);
    // The hero left the range.
    void OnLeave() { _playerCatch = false; }
    // Stops the window and forgets the hero (the owner's death).
    void Stop();

    bool IgnorePlayer() const { return _ignorePlayer; }
    bool PlayerCaught() const { return _playerCatch; }

private:
    void TryDamage();
    engine::Routine Reopen();

    engine::Behaviour* _owner;
    DeadHero _rule;
    engine::Ptr<MainHero::PlayerHero> _hero;
    float _damage = 0;
    float _duration = 0;
    bool _ignorePlayer = false;
    bool _playerCatch = false;
    engine::RoutineHandle _reopen{};
};

}  // namespace Gorvane::Unit::Characters
