#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <array>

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
        if (!g.activeInHierarchy()) continue;
        for (const auto& c : g.components()) {
            H* h = dynamic_cast<H*>(c.get());
            if (!h) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (owner) *owner = &g;
            return h;
        }
    }
    return nullptr;
}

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
        for (const Transform* x = &t; x && n < 32; x = x->parentRaw())
            rev[static_cast<std::size_t>(n++)] = x->GetSiblingIndex();
        depth = n;
        for (int i = 0; i < n; ++i)
            index[static_cast<std::size_t>(i)] = rev[static_cast<std::size_t>(n - 1 - i)];
    }
    bool DrawsAfter(const DrawPath& o) const {
        const int n = std::min(depth, o.depth);
        for (int i = 0; i < n; ++i)
            if (index[static_cast<std::size_t>(i)] != o.index[static_cast<std::size_t>(i)])
                return index[static_cast<std::size_t>(i)] > o.index[static_cast<std::size_t>(i)];
        return depth > o.depth;
    }
};
}  // namespace

UiSystem& UiSystem::Instance() {
    return World::Current()->GetSystem<UiSystem>();
}

void UiSystem::AddGraphic(Graphic* g) {
    if (std::find(_graphics.begin(), _graphics.end(), g) == _graphics.end()) _graphics.push_back(g);
}

void UiSystem::RemoveGraphic(const Object* g) {
    _graphics.erase(std::remove_if(_graphics.begin(), _graphics.end(), [&](Graphic* x) { return x == g; }),
                    _graphics.end());
}

void UiSystem::OnDestroying(Object& o) {
    RemoveGraphic(&o);
    RemoveCanvas(&o);
}

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(_canvases.begin(), _canvases.end(), c) == _canvases.end()) _canvases.push_back(c);
}

void UiSystem::RemoveCanvas(const Object* c) {
    _canvases.erase(std::remove_if(_canvases.begin(), _canvases.end(), [&](Canvas* x) { return x == c; }),
                    _canvases.end());
}

void UiSystem::PreUpdate() {
    // Canvases follow the screen size each frame, before anyone reads a rectangle.
    for (Canvas* c : _canvases)
        c->FitScreen();
}

Graphic* UiSystem::Raycast(const Vector2& position) const {
    Graphic* best = nullptr;
    int bestOrder = 0;
    for (Graphic* g : _graphics) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        // The rectangle test first: most graphics are not under the pointer.
        const Ptr<RectTransform> rt = g->rectTransform();
        if (!rt || !rt->ContainsWorldPoint(position)) continue;
        const Ptr<Canvas> canvas = g->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        if (!GroupStateOf(g->gameObject()).blocksRaycasts) continue;
        const int order = canvas->EffectiveSortingOrder();
        if (best) {
            if (order < bestOrder) continue;
            if (order == bestOrder && !DrawPath(g->transform()).DrawsAfter(DrawPath(best->transform())))
                continue;
        }
        best = g;
        bestOrder = order;
    }
    return best;
}

Ptr<GameObject> UiSystem::HitObject(const Vector2& position) const {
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
    if (p.down) PointerUp(pointerId, p.data.position);
    PointerEventData& e = p.data;
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = e.pressPosition = position;
    e.hit = HitObject(position);
    p.down = true;

    GameObject* owner = nullptr;
    if (IPointerDownHandler* h = FindHandler<IPointerDownHandler>(e.hit.get(), &owner)) {
        e.pointerPress = Ptr<GameObject>(owner);
        h->OnPointerDown(e);
    } else if (FindHandler<IPointerClickHandler>(e.hit.get(), &owner)) {
        e.pointerPress = Ptr<GameObject>(owner);
    }
    e.eligibleForClick = static_cast<bool>(e.pointerPress);
    owner = nullptr;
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
    if (!e.dragging && (!e.useDragThreshold || glm::length(position - e.pressPosition) >= _dragThreshold)) {
        e.dragging = true;
        Send<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // A drag taken by another object (a scroll view under a button) cancels the press.
        if (e.pointerPress && !(e.pointerPress == e.pointerDrag)) {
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
    if (position != p->data.position) PointerMove(pointerId, position);
    p = Find(pointerId);
    PointerEventData& e = p->data;
    p->down = false;
    e.position = position;
    e.hit = HitObject(position);
    if (e.pointerPress)
        Send<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (e.eligibleForClick && e.pointerPress) {
        GameObject* owner = nullptr;
        IPointerClickHandler* h = FindHandler<IPointerClickHandler>(e.hit.get(), &owner);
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
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(pointerId, to);
}

}  // namespace engine
