#pragma once
#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/physics/Ray.h"

namespace engine {

// Pointer press, drag and release on colliders. The input layer hands over, once a frame, the
// camera's ray through the pointer and whether the primary button or touch is down; before Update
// the collider under a new press gets OnMouseDown, the pressed object OnMouseDrag every frame the
// pointer stays down, and OnMouseUp on release.
class PointerEvents final : public System {
public:
    static PointerEvents& Get();

    int order() const override { return -50; }
    void PreUpdate() override;

    void SetPointer(const Ray& ray, bool down);

private:
    void Send(ObjectHandle target, int which);

    Ray _ray;
    bool _down = false, _wasDown = false;
    ObjectHandle _pressed;
};

}  // namespace engine
