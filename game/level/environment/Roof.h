#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/level/environment/RoofFade.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine
namespace Gorvane::Unit::Characters {
class OtherCharacter;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Level::Environment {

// A roof over a room: it fades away while the hero is under it and comes back when the hero leaves.
// While it is opaque the enemies under it hide their health bars and the people under it are outlined.
class Roof : public engine::Behaviour {
public:
    // Reads the material's colour again; fades change only its alpha.
    void ResetStartColor();

    float Alpha() const { return _fade.alpha(); }
    const std::vector<engine::Ptr<Unit::Characters::Enemy>>& Enemies() const { return _enemies; }
    const std::vector<engine::Ptr<Unit::Characters::OtherCharacter>>& Characters() const {
        return _characters;
    }
    // Lets a listed person go with its outline on (it left, or it is being eaten).
    void RemoveCharacter(const engine::Ptr<Unit::Characters::OtherCharacter>& character);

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
    std::vector<engine::Ptr<Unit::Characters::Enemy>> _enemies;
    std::vector<engine::Ptr<Unit::Characters::OtherCharacter>> _characters;
};

}  // namespace Gorvane::Level::Environment
