#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters {

// The animated model of an enemy, as its abilities see it: the skinned mesh and two reference points.
class EnemyModel : public engine::Behaviour {
public:
    const engine::Ptr<engine::SkinnedMeshRenderer>& SkinnedMeshRenderer() const {
        return _skinnedMeshRenderer;
    }
    const engine::Ptr<engine::Transform>& StartPoint() const { return _startPoint; }
    const engine::Ptr<engine::Transform>& EndPoint() const { return _endPoint; }

    template <class V>
    void Fields(V& v) {
        v("_skinnedMeshRenderer", _skinnedMeshRenderer);
        v("_startPoint", _startPoint);
        v("_endPoint", _endPoint);
    }

private:
    engine::Ptr<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ptr<engine::Transform> _startPoint;
    engine::Ptr<engine::Transform> _endPoint;
};

}  // namespace Gorvane::Unit::Characters
