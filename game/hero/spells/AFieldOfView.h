#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::FieldOfView {

struct ViewCastInfo {
    bool Hit = false;
    engine::Vector3 Point{0, 0, 0};
    float Distance = 0;
    float Angelangle = 0;  // degrees about the vertical axis
};

struct EdgeInfo {
    engine::Vector3 PointA{0, 0, 0};
    engine::Vector3 PointB{0, 0, 0};
};

// A flat view cone: a fan of rays clipped by obstacles, drawn into a procedural mesh every late
// frame, plus a periodic target search for subclasses.
class AFieldOfView : public engine::Behaviour {
public:
    // A cone finer than this is drawn with this many rays; hostile editor values must not stall a frame.
    static constexpr int kMaxSteps = 3600;

    float ViewRadius() const { return _viewRadius; }
    float ViewAngle() const { return _viewAngle; }
    const engine::Ptr<engine::MeshRenderer>& MeshRenderer() const { return _meshRenderer; }
    const engine::Ptr<engine::Mesh>& ViewMesh() const { return _viewMesh; }

    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(const ViewCastInfo& min, const ViewCastInfo& max) const;
    engine::Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    // Rays of one redraw: the view angle times the resolution, rounded half to even, and at least one.
    int Steps() const;
    // Rebuilds the cone mesh from a fresh fan of rays.
    void DrawFieldOfView();

    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_delay", _delay);
        v("_viewRadius", _viewRadius);
        v("_viewAngle", _viewAngle);
        v("_targetMask", _targetMask);
        v("_obstacleMask", _obstacleMask);
        v("_meshResolution", _meshResolution);
        v("_edgeResolveIterations", _edgeResolveIterations);
        v("_edgeDstThreshold", _edgeDstThreshold);
        v("_maskCutawayDst", _maskCutawayDst);
        v("_meshRenderer", _meshRenderer);
        v("_viewMeshFilter", _viewMeshFilter);
        v("_single", _single);
        v("_noDraw", _noDraw);
    }

protected:
    AFieldOfView() = default;
    virtual void FindVisibleTargets() {}

    float _delay = 0.2f;
    float _viewRadius = 5;
    float _viewAngle = 90;
    engine::LayerMask _targetMask;
    engine::LayerMask _obstacleMask;
    float _meshResolution = 1;
    int _edgeResolveIterations = 4;
    float _edgeDstThreshold = 0.5f;
    float _maskCutawayDst = 0.1f;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Ptr<engine::MeshFilter> _viewMeshFilter;
    engine::Ptr<engine::Mesh> _viewMesh;
    bool _single = false;
    bool _noDraw = false;

private:
    engine::Routine FindTargetsWithDelay();
    void AddPoint(const engine::Vector3& p);

    // Kept between redraws so a steady cone does not grow new buffers each frame.
    std::vector<engine::Vector3> _viewPoints;
};

}  // namespace Gorvane::Unit::FieldOfView
