#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::UI {

// Makes its element pulse while it is enabled; disabled, the element keeps the scale it had.
class Bouncer : public engine::Behaviour {
public:
    static constexpr float kStep = 0.125f;
    static constexpr float kRest = 0.75f;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace Gorvane::UI
