/*
 * Turns the stored pointer state into OnMouseDown, OnMouseDrag and OnMouseUp calls. SetPointer
 * only records the ray, the layer mask and the button; PreUpdate later compares the button with
 * its value from the previous frame, casts the ray on a new press, and passes the object it hit to
 * Send. That object's handle is kept until release, so drags and the release need no further
 * raycast.
 */
#include "engine/input/PointerEvents.h"

#include <cassert>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

PointerEvents& PointerEvents::Get() {
    World* w = World::Current();
    assert(w && "pointer events need a running world");
    return w->GetSystem<PointerEvents>();
}

void PointerEvents::SetPointer(const Ray& ray, bool down) {
    _ray = ray;
    _mask = Physics::kDefaultRaycastLayers;
    _hasRay = true;
    _down = down;
}

void PointerEvents::SetPointer(const Vector2& screen, bool down) {
    _screen = screen;
    _down = down;
    const Ptr<Camera> cam = Camera::main();
    // Without a camera the button state is still tracked, but PreUpdate skips the raycast and the
    // press has no target.
    _hasRay = cam != nullptr;
    if (!_hasRay) return;
    _ray = cam->ScreenPointToRay(Vector3{screen.x, screen.y, 0});
    _mask = cam->cullingMask() & Physics::kDefaultRaycastLayers;
}

void PointerEvents::PreUpdate() {
    const bool pressed = _down && !_wasDown;
    const bool released = !_down && _wasDown;
    _pressedThisFrame = pressed;
    _releasedThisFrame = released;
    _wasDown = _down;
    if (pressed) {
        _pressed = {};
        RaycastHit hit;
        if (_hasRay && Physics::Raycast(_ray, hit, Physics::kInfinity, _mask))
            _pressed = hit.collider->gameObject().handle();
        Send(_pressed, 0);
    } else if (_down) {
        // Goes to the object that was pressed, even when the pointer has since moved off it.
        Send(_pressed, 1);
    } else if (released) {
        Send(_pressed, 2);
        _pressed = {};
    }
}

void PointerEvents::Send(ObjectHandle target, int which) {
    World* w = World::Current();
    auto* go = static_cast<GameObject*>(w->Resolve(target));
    if (!go || !go->activeInHierarchy()) return;
    // Handles are gathered before any hook runs, because a hook may change the component list or
    // destroy a receiver; each one is resolved again just before its call.
    std::vector<ObjectHandle> receivers;
    for (const auto& c : go->components())
        if (c->hookMask() & kHookMouse) receivers.push_back(c->handle());
    for (ObjectHandle h : receivers) {
        auto* b = static_cast<Behaviour*>(w->Resolve(h));
        if (!b || !b->isActiveAndEnabled()) continue;
        CallHook(which == 0   ? "OnMouseDown"
                 : which == 1 ? "OnMouseDrag"
                              : "OnMouseUp",
                 *b, [&] {
                     if (which == 0)
                         b->OnMouseDown();
                     else if (which == 1)
                         b->OnMouseDrag();
                     else
                         b->OnMouseUp();
                 });
    }
}

}  // namespace engine
