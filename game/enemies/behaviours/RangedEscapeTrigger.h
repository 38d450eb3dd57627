/*
 * Declares a trigger that holds a link to one behaviour, set by Init or through Fields, and passes
 * the hero's crossings on to it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class AEnemyBehav;

// The sphere in which a behaviour holds the hero caught.
class RangedEscapeTrigger : public engine::Behaviour {
public:
    // Calls nothing on the behaviour, unlike RangedAttackTrigger::Init; it first hears from this
    // trigger when the hero crosses the sphere.
    void Init(engine::Ptr<AEnemyBehav> behaviour) { _enemyBehav = behaviour; }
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
