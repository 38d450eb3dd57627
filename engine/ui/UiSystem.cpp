/*
 * Finds the topmost graphic under a screen point and takes each pointer through press, move and
 * release, sending events to the nearest enabled handler from the hit object upwards. Graphics sit
 * in two parallel arrays, and Raycast brings their boxes up to date through RefreshRects before
 * scanning them. PointerDown picks the press and drag targets and keeps them in that pointer's
 * event data; PointerMove and PointerUp work from those targets and do nothing without a press. A
 * drag that starts on a different object than the press takes the gesture over and cancels the
 * click.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The first live handler of kind H from `go` up its parents.
template <class H>
H* FindHandler(GameObject* go, GameObject** owner) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parentRaw()) {
        GameObject& g = t->gameObject();
        // An inactive object is passed over but the climb goes on, since a parent may still be
        // active.
        if (!g.activeInHierarchy()) continue;
        for (const auto& c : g.components()) {
            H* h = dynamic_cast<H*>(c.get());
            if (!h) continue;
            // A disabled behaviour does not block the search: a later component or a parent can
            // still take the event. The owner is written only on success, so callers set it to
            // null beforehand.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (owner) *owner = &g;
            return h;
        }
    }
    return nullptr;
}

// Looks the handler up again at delivery time, so one disabled since the press is skipped and a
// parent's handler may receive the event instead. A null object sends nothing.
template <class H, class F>
void Send(const Ptr<GameObject>& go, F&& f) {
    if (H* h = FindHandler<H>(go.get(), nullptr)) f(*h);
}

// Sibling indices from the root; a later path draws over an earlier one.
struct DrawPath {
    std::array<int, 32> index{};
    int depth = 0;
    explicit DrawPath(const Transform& t) {
        std::array<int, 32> rev{};
        int n = 0;
        // The climb yields indices from leaf to root, so they are gathered in reverse and turned
        // round below; comparison has to start at the root.
        for (const Transform* x = &t; x && n < 32; x = x->parentRaw())
            rev[static_cast<std::size_t>(n++)] = x->GetSiblingIndex();
        depth = n;
        for (int i = 0; i < n; ++i)
            index[static_cast<std::size_t>(i)] = rev[static_cast<std::size_t>(n - 1 - i)];
    }
    bool DrawsAfter(const DrawPath& o) const {
        // The first differing index decides: {0, 2} draws after {0, 1, 5} because 2 > 1. If one
        // path is the start of the other, the deeper one wins, so a child draws over its parent.
        const int n = std::min(depth, o.depth);
        for (int i = 0; i < n; ++i)
            if (index[static_cast<std::size_t>(i)] != o.index[static_cast<std::size_t>(i)])
                return index[static_cast<std::size_t>(i)] > o.index[static_cast<std::size_t>(i)];
        return depth > o.depth;
    }
};
}  // namespace

UiSystem::UiSystem() {
    World::Current()->WatchComponents<Graphic>(*this);
    World::Current()->WatchComponents<Canvas>(*this);
}

UiSystem& UiSystem::Instance() {
    return World::Current()->GetSystem<UiSystem>();
}

void UiSystem::AddGraphic(Graphic& g) {
    // An index of -1 means not listed, so adding a graphic twice leaves one entry and one watch.
    if (g._hitIndex >= 0) return;
    g._hitIndex = static_cast<int>(_targets.size());
    _targets.push_back({});
    _targets.back().graphic = &g;
    _bounds.push_back({});
    g.transform().Watch(true);
    // Resets the stamp to its starting value so that the next hit test does not take the early
    // return and makes the new entry's rectangle.
    _rectsStamp = ~std::uint64_t{0};
}

void UiSystem::RemoveGraphic(Graphic& g) {
    const int i = g._hitIndex;
    if (i < 0) return;
    g._hitIndex = -1;
    g.transform().Watch(false);
    const auto at = static_cast<std::size_t>(i);
    // The last entry fills the gap in both arrays and learns its new index: removing 1 of 4 moves
    // entry 3 to 1. When the removed graphic is itself the last, this is skipped, as it would undo
    // the -1 set above. Array order therefore says nothing about draw order.
    if (at + 1 != _targets.size()) {
        _targets[at] = _targets.back();
        _bounds[at] = _bounds.back();
        _targets[at].graphic->_hitIndex = i;
    }
    _targets.pop_back();
    _bounds.pop_back();
}

void UiSystem::OnDestroying(Object& o) {
    auto& c = static_cast<Component&>(o);  // a graphic or a canvas: the kinds watched
    if (IsKind<Graphic>(c.typeId(), c)) RemoveGraphic(static_cast<Graphic&>(c));
    if (IsKind<Canvas>(c.typeId(), c)) RemoveCanvas(static_cast<Canvas&>(c));
}

void UiSystem::AddCanvas(Canvas& c) {
    // The watch is switched only when the list reports a change, which keeps switching on and off
    // in pairs.
    if (_canvases.Add(c)) c.transform().Watch(true);
}

void UiSystem::RemoveCanvas(Canvas& c) {
    if (_canvases.Remove(c)) c.transform().Watch(false);
}

void UiSystem::PreUpdate() {
    // Canvases follow the screen before anyone reads a rectangle: refitted when the screen, the
    // canvas or its placement changed, not every frame.
    _canvases.ForEach([](Canvas& c) {
        if (c.NeedsFit()) c.FitScreen();
    });
}

void UiSystem::Make(Target& t, Bounds& b) {
    // Marked as made before the early returns below, so a graphic that covers nothing is not
    // worked out again until its placement changes. Its bounds stay the default empty box, with
    // minimum 1 above maximum 0, which contains no point.
    t.made = true;
    t.stamp = t.graphic->transform().layoutStamp();
    b = Bounds{};
    t.exact = true;
    const Ptr<RectTransform> rt = t.graphic->rectTransform();
    if (!rt) return;
    t.local = rt->rect();
    // A rectangle turned inside out by a negative size covers nothing.
    if (t.local.width < 0 || t.local.height < 0) return;
    // Screen point p lands in the rectangle's plane at m * (p - origin), as an overlay canvas's
    // elements are hit at their own depth.
    const Matrix4x4 toWorld = t.graphic->transform().localToWorldMatrix();
    // Scaled to nothing or seen edge-on (its axes' images on the screen nearly parallel or of no
    // length): no point of the screen is on it.
    const float ax = toWorld[0][0], ay = toWorld[0][1], bx = toWorld[1][0], by = toWorld[1][1];
    // The area the two axes span on the screen is compared with the product of their full lengths,
    // so the test does not depend on scale. Turned 90 degrees about y, the x axis has almost no
    // screen extent and the area is near 0. Writing it as a negated greater-than also rejects NaN.
    const float area = std::abs(ax * by - bx * ay);
    const float lengths = glm::length(Vector3(toWorld[0])) * glm::length(Vector3(toWorld[1]));
    if (!(area > 1e-5f * lengths) || !std::isfinite(area)) return;
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = t.graphic->transform().position();
    t.origin = {origin.x, origin.y};
    // The first index is the column, so m10 is how much screen y adds to local x. The depth terms
    // are left out because the point is taken at the graphic's own depth.
    t.m00 = toLocal[0][0];
    t.m10 = toLocal[1][0];
    t.m01 = toLocal[0][1];
    t.m11 = toLocal[1][1];
    const float det = t.m00 * t.m11 - t.m10 * t.m01;
    if (det == 0 || !std::isfinite(det)) return;
    // Without cross terms the screen box is the rectangle itself, and Raycast can skip its second
    // test.
    t.exact = t.m10 == 0 && t.m01 == 0;
    // The corners on the screen: origin + m^-1 * corner.
    const float i00 = t.m11 / det, i10 = -t.m10 / det, i01 = -t.m01 / det, i11 = t.m00 / det;
    const Vector2 corners[4] = {{t.local.xMin(), t.local.yMin()},
                                {t.local.xMin(), t.local.yMax()},
                                {t.local.xMax(), t.local.yMax()},
                                {t.local.xMax(), t.local.yMin()}};
    // Starts inside out so that the first corner sets all four sides. A 100 by 50 rectangle
    // centred on its origin at (300, 200) with scale 2 has m00 = 0.5 and i00 = 2, giving x from
    // 200 to 400 and y from 150 to 250.
    b = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vector2& c : corners) {
        const float x = t.origin.x + i00 * c.x + i10 * c.y, y = t.origin.y + i01 * c.x + i11 * c.y;
        b.xMin = std::min(b.xMin, x);
        b.xMax = std::max(b.xMax, x);
        b.yMin = std::min(b.yMin, y);
        b.yMax = std::max(b.yMax, y);
    }
}

void UiSystem::RefreshRects() const {
    const World* w = World::Current();
    const std::uint64_t stamp = w ? w->layoutStamp() : 0;
    if (stamp == _rectsStamp) return;  // nothing watched has moved since the last look
    _rectsStamp = stamp;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Target& t = _targets[i];
        // The world's stamp only tells that something moved; the transform's own stamp picks out
        // which rectangles to remake.
        if (!t.made || t.stamp != t.graphic->transform().layoutStamp()) Make(t, _bounds[i]);
    }
}

Graphic* UiSystem::Raycast(const Vector2& position) const {
    RefreshRects();
    Graphic* best = nullptr;
    int bestOrder = 0;
    const Bounds* bounds = _bounds.data();
    const std::size_t n = _bounds.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The rectangle test first: most graphics are not under the pointer.
        if (!bounds[i].Contains(position)) [[likely]]
            continue;
        const Target& t = _targets[i];
        // The box around a rotated rectangle has empty corners, so the point is taken into the
        // rectangle's plane and tested there.
        if (!t.exact) {
            const float dx = position.x - t.origin.x, dy = position.y - t.origin.y;
            const float lx = t.m00 * dx + t.m10 * dy, ly = t.m01 * dx + t.m11 * dy;
            if (lx < t.local.xMin() || lx > t.local.xMax() || ly < t.local.yMin() || ly > t.local.yMax()) continue;
        }
        Graphic* g = t.graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        const Ptr<Canvas> canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (!GroupStateOf(g->gameObject()).blocksRaycasts) continue;
        const int order = canvas->EffectiveSortingOrder();
        if (best) {
            // A higher sorting order wins outright; draw order is compared only on a tie.
            if (order < bestOrder) continue;
            if (order == bestOrder) {
                // Two graphics of one object: the one added first is hit, whatever their order here.
                if (&g->transform() == &best->transform()) {
                    const auto& cs = g->gameObject().components();
                    const auto at = [&](const Graphic* x) {
                        return std::find_if(cs.begin(), cs.end(), [x](const auto& c) { return c.get() == x; });
                    };
                    if (at(g) > at(best)) continue;
                } else if (!DrawPath(g->transform()).DrawsAfter(DrawPath(best->transform()))) {
                    continue;
                }
            }
        }
        best = g;
        bestOrder = order;
    }
    return best;
}

Ptr<GameObject> UiSystem::HitObject(const Vector2& position) const {
    // UI hides the world: the fallback is asked only when no graphic was hit.
    if (Graphic* g = Raycast(position)) return Ptr<GameObject>(&g->gameObject());
    if (_worldRaycaster) return _worldRaycaster(position);
    return {};
}

UiSystem::Pointer* UiSystem::Find(int pointerId) {
    for (Pointer& p : _pointers)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

UiSystem::Pointer& UiSystem::Get(int pointerId) {
    if (Pointer* p = Find(pointerId)) return *p;
    // Entries are not erased on release, so references held by callers stay valid while handlers
    // run, and the next press with this id reuses the entry.
    _pointers.push_back({});
    _pointers.back().data.pointerId = pointerId;
    return _pointers.back();
}

bool UiSystem::IsPointerDown(int pointerId) const {
    for (const Pointer& p : _pointers)
        if (p.data.pointerId == pointerId) return p.down;
    return false;
}

void UiSystem::PointerDown(int pointerId, const Vector2& position) {
    Pointer& p = Get(pointerId);
    // A second press without a release first ends the old gesture where it last was, so its
    // handlers get their release before the data is reset.
    if (p.down) PointerUp(pointerId, p.data.position);
    PointerEventData& e = p.data;
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = e.pressPosition = position;
    e.hit = HitObject(position);
    p.down = true;

    GameObject* owner = nullptr;
    // A press handler is preferred; an object that only handles clicks still becomes the press
    // target, without a press call.
    if (IPointerDownHandler* h = FindHandler<IPointerDownHandler>(e.hit.get(), &owner)) {
        e.pointerPress = Ptr<GameObject>(owner);
        h->OnPointerDown(e);
    } else if (FindHandler<IPointerClickHandler>(e.hit.get(), &owner)) {
        e.pointerPress = Ptr<GameObject>(owner);
    }
    e.eligibleForClick = static_cast<bool>(e.pointerPress);
    owner = nullptr;
    // The drag target is searched separately and may be another object, such as a scroll view
    // above a pressed button.
    if (FindHandler<IDragHandler>(e.hit.get(), &owner)) e.pointerDrag = Ptr<GameObject>(owner);
}

void UiSystem::PointerMove(int pointerId, const Vector2& position) {
    Pointer* p = Find(pointerId);
    if (!p || !p->down) return;
    PointerEventData& e = p->data;
    e.delta = position - e.position;
    e.position = position;
    e.hit = HitObject(position);
    if (!e.pointerDrag) return;
    // Distance is measured from the press point, not from move to move. With a threshold of 10 and
    // moves of 4, the drag starts on the third, at 12, and that move's OnDrag carries a delta of
    // 4.
    if (!e.dragging && (!e.useDragThreshold || glm::length(position - e.pressPosition) >= _dragThreshold)) {
        e.dragging = true;
        Send<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag taken by another object (a scroll view under a button) cancels the press.
        if (e.pointerPress && !(e.pointerPress == e.pointerDrag)) {
            // Releases the pressed control now and clears the target, so PointerUp sends it
            // neither a second release nor a click.
            Send<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            e.pointerPress.reset();
        }
    }
    if (e.dragging) Send<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(int pointerId, const Vector2& position) {
    Pointer* p = Find(pointerId);
    if (!p || !p->down) return;
    // A release at a new place counts as a move first, so a quick flick with no moves between can
    // still start a drag and cancel the click.
    if (position != p->data.position) PointerMove(pointerId, position);
    p = Find(pointerId);
    PointerEventData& e = p->data;
    // Cleared before any release handler runs, so a nested PointerUp for this pointer returns at
    // once.
    p->down = false;
    e.position = position;
    e.hit = HitObject(position);
    if (e.pointerPress)
        Send<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (e.eligibleForClick && e.pointerPress) {
        GameObject* owner = nullptr;
        IPointerClickHandler* h = FindHandler<IPointerClickHandler>(e.hit.get(), &owner);
        // Press and release must lead to the same owner, not the same graphic: pressing a button's
        // label and releasing on its background still clicks.
        if (h && owner == e.pointerPress.get()) h->OnPointerClick(e);
    }
    if (e.dragging && e.pointerDrag)
        Send<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerPress.reset();
    e.pointerDrag.reset();
}

void UiSystem::Tap(const Vector2& position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

void UiSystem::Drag(const Vector2& from, const Vector2& to, int steps, int pointerId) {
    PointerDown(pointerId, from);
    // At least one step, which also keeps the division below from being by zero. Four steps from 0
    // to 100 visit 25, 50, 75 and 100.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(pointerId, to);
}

}  // namespace engine
