#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane {

// A health pickup: the hero's first touch restores the economy's recovery percentage of its health.
class HealthReciver : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool IsTaken() const { return _isPlayerCatch; }

    template <class V>
    void Fields(V& v) {
        v("_percentageOfHealthRecovery", _percentageOfHealthRecovery);
    }

private:
    bool _isPlayerCatch = false;
    float _percentageOfHealthRecovery = 50;
};

}  // namespace Gorvane
