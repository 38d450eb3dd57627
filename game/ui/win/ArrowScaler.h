#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::UI {

class Scaler;

// The arrow that sweeps over the multiplier cells: the cell it passes relabels the reward button.
class ArrowScaler : public engine::Behaviour {
public:
    void Init(Scaler& scaler);
    int GetCurrentValue() const { return _currentValue; }

    void OnTriggerEnter2D(engine::Ptr<engine::Collider2D> other) override;

    template <class V>
    void Fields(V& v) {
        v("_scaler", _scaler);
    }

private:
    engine::Ptr<Scaler> _scaler;
    int _currentValue = 0;
};

}  // namespace Gorvane::UI
