/*
 * Forwards to the owning GameObject, so components of one object share its name and tag, and
 * SetName renames the object itself. The component must already be attached, as _gameObject is
 * used unchecked.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return _gameObject->transform();
}
const std::string& Component::name() const {
    return _gameObject->name();
}
void Component::SetName(std::string name) {
    _gameObject->SetName(std::move(name));
}
const std::string& Component::tag() const {
    return _gameObject->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

}  // namespace engine
