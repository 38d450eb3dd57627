/*
 * Carries plain data: a visitor passed to Fields can fill the members, and the rest of the program
 * reads them through const getters, with no setters between. The getters for the pointers and
 * colours return references into this object, so a caller that keeps one depends on the object
 * staying alive.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Gorvane {

// Tuning asset: the look of enemies that carry a unique reward (their health bar, target circle and
// the effect attached to them).
class UniqueEnemyData : public engine::Object {
public:
    const engine::Ptr<engine::Sprite>& HealthBarIcon() const { return _healthBarIcon; }
    const engine::Color& IconColor() const { return _iconColor; }
    const engine::Color& ProgressBarColor() const { return _progressBarColor; }
    const engine::Color& CircleTargetColor() const { return _circleTargetColor; }
    const engine::Ptr<engine::ParticleSystem>& Fx() const { return _fx; }
    float AdditionFxScale() const { return _additionFxScale; }

    // The visitor gets each member by non-const reference with a string key, so one function can
    // serve reading and writing alike.
    template <class V>
    void Fields(V& v) {
        v("_healthBarIcon", _healthBarIcon);
        v("_iconColor", _iconColor);
        v("_progressBarColor", _progressBarColor);
        v("_circleTargetColor", _circleTargetColor);
        v("_fx", _fx);
        v("_additionFxScale", _additionFxScale);
    }

private:
    engine::Ptr<engine::Sprite> _healthBarIcon;
    engine::Color _iconColor = engine::Color::White();
    engine::Color _progressBarColor = engine::Color::White();
    engine::Color _circleTargetColor = engine::Color::White();
    engine::Ptr<engine::ParticleSystem> _fx;
    // Stays 0 until a visitor sets it, unlike the colours, which start as white.
    float _additionFxScale = 0;
};

}  // namespace Gorvane
