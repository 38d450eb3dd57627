#pragma once
#include "game/hero/spells/AFieldOfView.h"

namespace Gorvane::Unit::FieldOfView {

// The hero's attack cone: the tail strike asks it, point by point, whether a spot is in front of the
// hero and in sight. It judges direction and sight only; callers keep their points within the radius.
class AttackFieldOfView final : public AFieldOfView {
public:
    static constexpr float kRimTolerance = 1e-3f;  // degrees

    void Init(float radius) { _viewRadius = radius; }
    bool CheckPoint(const engine::Vector3& point) const;

    template <class V>
    void Fields(V& v) {
        AFieldOfView::Fields(v);
        v("_startRadius", _startRadius);
    }

protected:
    void FindVisibleTargets() override {}

private:
    float _startRadius = 0;  // not read
};

}  // namespace Gorvane::Unit::FieldOfView
