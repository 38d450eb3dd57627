#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters::Spell {

class MeleeSpider;

// The biting range of a melee spider: the hero inside arms the bites, leaving disarms them.
class MeleeSpiderTrigger : public engine::Behaviour {
public:
    void Init(engine::Ptr<MeleeSpider> meleeSpider) { _meleeSpider = meleeSpider; }

    const engine::Ptr<MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    bool PlayerCatch() const { return _playerCatch; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& /*v*/) {}

private:
    engine::Ptr<MeleeSpider> _meleeSpider;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    bool _playerCatch = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
