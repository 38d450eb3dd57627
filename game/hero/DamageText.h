#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
class Text;
}  // namespace engine

namespace Gorvane::Unit {

// One floating damage number: it pops up at a random spot above the unit, stays where it appeared
// while the unit moves on, shrinks away after a moment and is free again (about 0.25 s in all).
class DamageText : public engine::Behaviour {
public:
    static constexpr float kHoldTime = 0.1f;
    static constexpr float kShrinkTime = 0.15f;
    static constexpr float kShrinkScale = 0.5f;

    void Show(float damage);
    bool IsShow() const { return _isShow; }

    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_scale", _scale);
        v("_damageText", _damageText);
        v("_showPosition", _showPosition);
        v("_isShow", _isShow);
    }

private:
    engine::Routine HideText();

    float _scale = 1;
    engine::Ptr<engine::Text> _damageText;
    engine::Vector3 _showPosition{0, 0, 0};
    bool _isShow = false;
};

}  // namespace Gorvane::Unit
