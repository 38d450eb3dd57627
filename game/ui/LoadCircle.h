#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Transform;
}  // namespace engine

// The loading spinner: turns its circle by a fixed step every frame while rotating. The angle is kept
// across shows, so the spinner resumes where it stopped.
class LoadCircle : public engine::Behaviour {
public:
    void StartRotate() { _rotate = true; }
    void StopRotate() { _rotate = false; }
    bool IsRotating() const { return _rotate; }
    float Angle() const { return _rotateZ; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_circle", _circle);
        v("_rotate", _rotate);
        v("_step", _step);
    }

private:
    engine::Ptr<engine::Transform> _circle;
    bool _rotate = false;
    float _step = 3;  // degrees per frame
    float _rotateZ = 0;
};
