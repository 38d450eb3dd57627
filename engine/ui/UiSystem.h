#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/DenseList.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/core/System.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Canvas;

// The pointer event system: hit-tests the UI with synthetic touches and delivers press, release,
// click and drag events to handlers on the hit object or its parents. Tests and the app feed it;
// it also keeps root canvases sized to the screen. The hit test scans each enabled graphic's screen
// rectangle, kept from one test to the next until the graphic's placement changes.
class UiSystem final : public System {
public:
    UiSystem();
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

    void AddGraphic(Graphic& g);
    void RemoveGraphic(Graphic& g);
    std::size_t graphicCount() const { return _targets.size(); }
    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);

    void PreUpdate() override;
    void OnDestroying(Object& o) override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    // Where a graphic is on the screen: an inclusive box in screen pixels, scanned by the hit test.
    struct Bounds {
        float xMin = 1, yMin = 1, xMax = 0, yMax = 0;  // empty until made
        bool Contains(const Vector2& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    };
    // The rest of what the hit test keeps of a graphic, beside its bounds.
    struct Target {
        Graphic* graphic = nullptr;
        std::uint64_t stamp = 0;  // the transform's layout stamp when the rectangle was made
        bool made = false;
        bool exact = true;  // the bounds are the rectangle itself, not only a box around it
        // For the others: screen point to the rectangle's plane (origin and 2x2 block), and the
        // rectangle there.
        Vector2 origin{0, 0};
        float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
        Rect local;
    };
    Pointer& Get(int pointerId);
    Pointer* Find(int pointerId);
    Ptr<GameObject> HitObject(const Vector2& position) const;
    // Makes again the rectangles of graphics whose placement changed since they were made.
    void RefreshRects() const;
    static void Make(Target& t, Bounds& b);

    // One entry per enabled graphic, the two arrays side by side; a graphic keeps its index.
    mutable std::vector<Bounds> _bounds;
    mutable std::vector<Target> _targets;
    mutable std::uint64_t _rectsStamp = ~std::uint64_t{0};  // the world's layout stamp they were checked at
    DenseList<Canvas> _canvases;
    // A deque: a handler may start another touch while its own event data is being delivered.
    std::deque<Pointer> _pointers;
    std::function<Ptr<GameObject>(const Vector2&)> _worldRaycaster;
    float _dragThreshold = 10;
};

}  // namespace engine
