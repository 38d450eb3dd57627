#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// The sky sphere around the level; it wears the sky of the environment preset.
class SkySphereDebug : public engine::Behaviour {
public:
    static engine::Ptr<SkySphereDebug> Instance() { return s_instance; }

    void SetMaterial(engine::Ptr<engine::Material> material);

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
    }

private:
    static inline engine::Ptr<SkySphereDebug> s_instance;
    engine::Ptr<engine::Renderer> _meshRenderer;
};
