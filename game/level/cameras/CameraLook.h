#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine

class LookPoint;

namespace Gorvane {

// A billboard: takes the rotation of the level's default camera every late frame.
class CameraLook : public engine::Behaviour {
public:
    void ChangeAngle(float x, float y, float z) { _rotation = engine::Vector3(x, y, z); }

    void OnEnable() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_rotation", _rotation);
    }

private:
    engine::Routine FindCamera();

    engine::Vector3 _rotation{0, 0, 0};  // kept; nothing reads it
    engine::Ptr<LookPoint> _lookPoint;
    engine::Ptr<engine::Transform> _cameraPoint;
};

}  // namespace Gorvane
