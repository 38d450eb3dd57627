#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/Ray.h"

namespace engine {

// Pointer press, drag and release on colliders. The input layer hands over, once a frame, where the
// pointer is and whether the primary button or touch is down; before Update the collider under a new
// press gets OnMouseDown, the pressed object OnMouseDrag every frame the pointer stays down, and
// OnMouseUp on release.
class PointerEvents final : public System {
public:
    static PointerEvents& Get();

    int order() const override { return -50; }
    void PreUpdate() override;

    // A screen position in pixels, cast into the scene through the main camera's screen ray and its
    // culling mask. Without a main camera presses find nothing.
    void SetPointer(const Vector2& screen, bool down);
    // A ray already in the world (tools and tests that have no camera).
    void SetPointer(const Ray& ray, bool down);

    // Where the pointer was last put on the screen, for drag handlers.
    const Vector2& screenPosition() const { return _screen; }
    bool isDown() const { return _down; }
    // For code that polls the pointer each frame (a drag that casts its own rays): whether the button
    // went down or came up at the start of this frame.
    bool pressedThisFrame() const { return _pressedThisFrame; }
    bool releasedThisFrame() const { return _releasedThisFrame; }

private:
    void Send(ObjectHandle target, int which);

    Ray _ray;
    Vector2 _screen{0, 0};
    int _mask = 0;
    bool _hasRay = false;
    bool _down = false, _wasDown = false;
    bool _pressedThisFrame = false, _releasedThisFrame = false;
    ObjectHandle _pressed;
};

}  // namespace engine
