#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Level::Trap {

// A rail a moving cylinder may slide along: its two end points.
class RailTrap : public engine::Behaviour {
public:
    const engine::Ptr<engine::Transform>& StartPoint() const { return _startPoint; }
    const engine::Ptr<engine::Transform>& EndPoint() const { return _endPoint; }

    template <class V>
    void Fields(V& v) {
        v("_startPoint", _startPoint);
        v("_endPoint", _endPoint);
    }

private:
    engine::Ptr<engine::Transform> _startPoint;
    engine::Ptr<engine::Transform> _endPoint;
};

}  // namespace Gorvane::Level::Trap
