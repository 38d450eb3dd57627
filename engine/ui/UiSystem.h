#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Canvas;

// The pointer event system: hit-tests the UI with synthetic touches and delivers press, release,
// click and drag events to handlers on the hit object or its parents. Tests and the app feed it;
// it also keeps root canvases sized to the screen.
class UiSystem final : public System {
public:
    static UiSystem& Instance();

    // --- pointer input (screen pixels, origin bottom-left) ---
    void PointerDown(int pointerId, const Vector2& position);
    void PointerMove(int pointerId, const Vector2& position);
    void PointerUp(int pointerId, const Vector2& position);
    // Down and up at one point.
    void Tap(const Vector2& position, int pointerId = 0);
    // Down at `from`, moves in `steps` to `to`, up there.
    void Drag(const Vector2& from, const Vector2& to, int steps = 4, int pointerId = 0);
    bool IsPointerDown(int pointerId) const;

    // The topmost raycast target under a screen point, or nothing.
    Graphic* Raycast(const Vector2& position) const;
    bool IsPointerOverUI(const Vector2& position) const { return Raycast(position) != nullptr; }
    // Fallback for pointers that hit no UI (the scene's colliders, once the app wires physics in).
    void SetWorldRaycaster(std::function<Ptr<GameObject>(const Vector2&)> r) {
        _worldRaycaster = std::move(r);
    }
    // Pixels a pointer moves before a drag begins.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float t) { _dragThreshold = t; }

    void AddGraphic(Graphic* g);
    void RemoveGraphic(const Object* g);
    std::size_t graphicCount() const { return _graphics.size(); }
    void AddCanvas(Canvas* c);
    void RemoveCanvas(const Object* c);

    void PreUpdate() override;
    void OnDestroying(Object& o) override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    Pointer& Get(int pointerId);
    Pointer* Find(int pointerId);
    Ptr<GameObject> HitObject(const Vector2& position) const;

    std::vector<Graphic*> _graphics;
    std::vector<Canvas*> _canvases;
    // A deque: a handler may start another touch while its own event data is being delivered.
    std::deque<Pointer> _pointers;
    std::function<Ptr<GameObject>(const Vector2&)> _worldRaycaster;
    float _dragThreshold = 10;
};

}  // namespace engine
