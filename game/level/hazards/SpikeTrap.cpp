#include "game/level/hazards/SpikeTrap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/hazards/SpikeModel.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Trap {

void SpikeTrap::Start() {
    _spikeParent = engine::GameObject::Create("SpikeParent");
    engine::Transform& parent = _spikeParent->transform();
    parent.SetParent(engine::Ptr<engine::Transform>(&transform()), false);
    parent.SetLocalPosition({0, 0, 0});
    for (const auto& model : _models)
        if (model) model->transform().SetParent(engine::Ptr<engine::Transform>(&parent));
    // Without any time in a cycle the two halves would restart each other for ever in one update.
    if (_hideDelay + _moveInDuration + _showDelay + _moveOutDuration <= 0) {
        engine::Debug::LogWarning("SpikeTrap '{}': its rise and sink take no time, the spikes stay put",
                                  name());
        return;
    }
    StartCoroutine(StartMoving());
}

void SpikeTrap::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    ATrap::OnTriggerEnter(other);
}

engine::Routine SpikeTrap::StartMoving() {
    co_await Quarn::Utils::Yielders::Get(_startDelay);
    Rise();
}

// Each half starts the other when it ends; the spike parent is the tweens' target, so the loop ends
// with the trap's objects.
void SpikeTrap::Rise() {
    if (!_spikeParent) return;
    engine::TweenLocalMoveY(_spikeParent->transform(), _maxYValue, _moveInDuration)
        .SetDelay(_hideDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ptr<SpikeTrap>(this)] {
            if (self) self->Sink();
        });
}

void SpikeTrap::Sink() {
    if (!_spikeParent) return;
    engine::TweenLocalMoveY(_spikeParent->transform(), _minYValue, _moveOutDuration)
        .SetDelay(_showDelay)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ptr<SpikeTrap>(this)] {
            if (self) self->Rise();
        });
}

}  // namespace Gorvane::Level::Trap
