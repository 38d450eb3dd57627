#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Gorvane::Unit::Characters::Spell {

// The ground marker that announces a spider's throw: it grows where the throw will land and shrinks
// away after it. It is busy from SetPoint until its shrink ends, then its owner reuses it.
class MissleIndicator : public engine::Behaviour {
public:
    void Init(engine::Ptr<engine::Transform> parent);
    // Leaves its parent and lies at the point.
    void SetPoint(const engine::Vector3& point);
    void Show(float time, float scaleRatio);
    void Hide(float time);
    void ReturnHome() {}

    bool IsShow() const { return _isShow; }
    bool IsBusy() const { return _busy; }

    template <class V>
    void Fields(V& v) {
        v("_meshRenderer", _meshRenderer);
    }

private:
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::Transform> _parent;
    bool _isShow = false;
    bool _busy = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
