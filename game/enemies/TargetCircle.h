/*
 * Keeps the lit flag apart from the renderer's visibility, so the ring can be hidden and shown
 * again without losing its state. Pops share one tween handle and one rest scale.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters {

// The turning ring under the enemy the hero aims at; it pops when it lights up.
class TargetCircle : public engine::Behaviour {
public:
    static constexpr float kTurnTime = 5;
    static constexpr float kPopTime = 0.05f;
    static constexpr float kPopBackTime = 0.25f;
    static constexpr const char* kMixProperty = "_Mix";

    void Activate();
    void Diactivate();
    void Enable(bool enable);
    void SetUnique();
    // Does not touch the transform, so the new scale shows at the next pop; Awake overwrites a
    // value set before it.
    void SetStartScale(const engine::Vector3& scale) { _startScale = scale; }

    bool IsActive() const { return _activate; }
    const engine::Color& UniqueColor() const { return _uniqueColor; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_renderer", _renderer);
        v("_scaleRatio", _scaleRatio);
    }

private:
    void SetMix(float mix);
    void Pop();

    engine::Ptr<engine::MeshRenderer> _renderer;
    // Peak size of a pop as a multiple of _startScale.
    float _scaleRatio = 2;
    engine::Color _uniqueColor = engine::Color::White();
    engine::Vector3 _startScale{1, 1, 1};
    bool _activate = false;
    engine::Tween _pop;
};

}  // namespace Gorvane::Unit::Characters
