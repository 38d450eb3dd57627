/*
 * Changes the enabled flag through the current world, or directly when there is no world or the
 * behaviour's handle is null.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    if (World* w = World::Current(); w && !handle().IsNull()) {
        w->SetEnabled(*this, enabled);
    } else {
        _enabled = enabled;
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject().activeInHierarchy();
}

}  // namespace engine
