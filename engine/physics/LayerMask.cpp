#include "engine/physics/LayerMask.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The project's names, read with the physics settings: a name may be asked for before the first
// collider has made the world's physics.
const PhysicsSettings& Settings() {
    static const PhysicsSettings defaults;
    if (World::Current()) return PhysicsWorld::Get().settings();
    return defaults;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Settings().layerNames;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount) return {};
    return Settings().layerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) {
            Debug::LogWarning("LayerMask.GetMask: no layer is named '{}'", n);
            continue;
        }
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
