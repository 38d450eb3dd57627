#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class AEnemyBehav;

// The sphere in which a behaviour attacks: the hero entering stops the follow, leaving starts it.
class RangedAttackTrigger : public engine::Behaviour {
public:
    // Links the behaviour and tells it to follow (the hero is not in range yet).
    void Init(engine::Ptr<AEnemyBehav> behaviour);
    const engine::Ptr<AEnemyBehav>& EnemyBehav() const { return _enemyBehav; }

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_enemyBehav", _enemyBehav);
    }

private:
    engine::Ptr<AEnemyBehav> _enemyBehav;
};

}  // namespace Gorvane::Unit::Characters
