#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events

// A stand-in player for trying local hub events in a scene: it only holds a hub.
class TestPlayer : public engine::Behaviour {
public:
    // The event a TestEvent raises on the hub of whatever enters it.
    struct EventsData {
        float Damage = 0;
        explicit EventsData(float damage) : Damage(damage) {}
    };

    template <class V>
    void Fields(V& v) {
        v("_health", _health);
        v("aggregator", aggregator);
    }

    engine::Ptr<Quarn::Events::LESAggregator> aggregator;

private:
    float _health = 100;
};
