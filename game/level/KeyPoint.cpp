/*
 * Makes a key from the template on request, parented to this point so that it belongs to the
 * level's hierarchy; without a template the caller gets an empty pointer.
 */
#include "game/level/KeyPoint.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/level/Key.h"

namespace Gorvane {

engine::Ptr<Key> KeyPoint::SetKey() {
    if (!_originKey) {
        engine::Debug::LogWarning("KeyPoint: '{0}' has no key template", gameObject().name());
        return {};
    }
    return engine::Instantiate(_originKey, engine::Ptr<engine::Transform>(&transform()));
}

}  // namespace Gorvane
