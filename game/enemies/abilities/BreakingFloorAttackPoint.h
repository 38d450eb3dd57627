#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

class BreakingFloorFX;
class DamageTrigger;

// Where one floor crack starts; its forward axis is the crack's direction. It holds the crack line,
// the warning line, the damage volume and the effect of its crack.
class BreakingFloorAttackPoint : public engine::Behaviour {
public:
    void Init(float scaleRatio);
    void Reset();

    const engine::Ptr<engine::LineRenderer>& Line() const { return _line; }
    const engine::Ptr<engine::LineRenderer>& Indicator() const { return _indicator; }
    const engine::Ptr<Spell::DamageTrigger>& DamageTrigger() const { return _damageTrigger; }
    const engine::Ptr<BreakingFloorFX>& FX() const { return _fx; }

    template <class V>
    void Fields(V& v) {
        v("_line", _line);
        v("_indicator", _indicator);
        v("_damageTrigger", _damageTrigger);
        v("_fx", _fx);
    }

private:
    engine::Ptr<engine::LineRenderer> _line;
    engine::Ptr<engine::LineRenderer> _indicator;
    engine::Ptr<Spell::DamageTrigger> _damageTrigger;
    engine::Ptr<BreakingFloorFX> _fx;
};

}  // namespace Gorvane::Unit::Characters::Spell
