#pragma once
#include "engine/core/Behaviour.h"

namespace Gorvane::Merge {

// The buy button's dice icon: it bounces once the merge-level screen has closed.
class UIDice : public engine::Behaviour {
public:
    static constexpr float kBounceStep = 0.115f;

    void OnEnable() override;
    void OnDisable() override;
    void Bounce();
};

}  // namespace Gorvane::Merge
