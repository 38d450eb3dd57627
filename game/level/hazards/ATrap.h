#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level::Trap {

// A level object that takes a percentage of the hero's health at the touch, and again after every
// pause while the hero stays in contact. Enemies and people pass through unharmed.
class ATrap : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;
    void OnDisable() override;

    void TrySetDamage(const engine::Ptr<Unit::MainHero::PlayerHero>& hero);

    float Damage() const { return _damage; }
    bool IsIgnoringPlayer() const { return _ignorePlayer; }
    bool IsPlayerCaught() const { return _playerCatch; }

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
        v("_ignorePlayerDuration", _ignorePlayerDuration);
    }

protected:
    ATrap() = default;

private:
    engine::Routine WaitIgnore(engine::Ptr<Unit::MainHero::PlayerHero> hero);

    float _damage = 10;
    float _ignorePlayerDuration = 1;
    bool _ignorePlayer = false;
    bool _playerCatch = false;
};

}  // namespace Gorvane::Level::Trap
