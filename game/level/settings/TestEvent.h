#pragma once
#include "engine/core/Behaviour.h"

// A trigger that raises a damage event of 50 on the local hub of anything that enters it.
class TestEvent : public engine::Behaviour {
public:
    static constexpr float kDamage = 50;

    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    template <class V>
    void Fields(V& v) {
        v("_health", _health);
    }

private:
    float _health = 100;
};
