#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/environment/EnvObjectType.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A floor, wall or door renderer that takes the materials of the level's environment preset.
class MaterialSwitcher : public engine::Behaviour {
public:
    EnvObjectType Type() const { return _type; }
    // Replaces the renderer's materials; without a renderer nothing changes.
    void SetMaterial(const std::vector<engine::Ptr<engine::Material>>& materials);

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
        v("_type", _type);
    }

private:
    engine::Ptr<engine::Renderer> _meshRenderer;
    EnvObjectType _type = EnvObjectType::Floor;
};
