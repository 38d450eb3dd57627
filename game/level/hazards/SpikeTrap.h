#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/level/hazards/ATrap.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level::Trap {

class SpikeModel;

// A trap whose spikes rise and sink in an endless loop. Its trigger hurts at any height.
class SpikeTrap : public ATrap {
public:
    void Start() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    // The object the spike models move under; made before the first frame.
    const engine::Ptr<engine::GameObject>& SpikeParent() const { return _spikeParent; }

    template <class V>
    void Fields(V& v) {
        ATrap::Fields(v);
        v("_startDelay", _startDelay);
        v("_moveInDuration", _moveInDuration);
        v("_moveOutDuration", _moveOutDuration);
        v("_showDelay", _showDelay);
        v("_hideDelay", _hideDelay);
        v("_minYValue", _minYValue);
        v("_maxYValue", _maxYValue);
        v("_models", _models);
    }

private:
    engine::Routine StartMoving();
    void Rise();
    void Sink();

    float _startDelay = 0;
    float _moveInDuration = 0.2f;
    float _moveOutDuration = 0.4f;
    float _showDelay = 1;
    float _hideDelay = 1;
    float _minYValue = -1;
    float _maxYValue = 0;
    std::vector<engine::Ptr<SpikeModel>> _models;
    engine::Ptr<engine::GameObject> _spikeParent;
};

}  // namespace Gorvane::Level::Trap
