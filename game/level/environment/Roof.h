#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/level/environment/RoofFade.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace Gorvane::Level::Environment {

// A roof over a room: it fades away while the hero is under it and comes back when the hero leaves.
class Roof : public engine::Behaviour {
public:
    // Reads the material's colour again; fades change only its alpha.
    void ResetStartColor();

    float Alpha() const { return _fade.alpha(); }

    void OnEnable() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnTriggerExit(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
        v("_fadeTime", _fadeTime);
    }

private:
    void Fade(float end);
    engine::Ptr<engine::Material> Material() const;

    engine::Ptr<engine::Renderer> _meshRenderer;
    float _fadeTime = 0.35f;
    engine::Color _startColor = engine::Color::White();
    RoofFade _fade;
};

}  // namespace Gorvane::Level::Environment
