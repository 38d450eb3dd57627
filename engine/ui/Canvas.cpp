/*
 * Keeps screen-space root canvases the size of the screen and answers questions about a canvas or
 * object by climbing the transform parents. ParentCanvas is the shared step behind the root test,
 * the root lookup and the inherited sorting order. FitScreen writes the rectangle and transform,
 * then records in _fit what it worked from, and NeedsFit compares that record with the present
 * state. Enabling and disabling add and remove the canvas in the UI system.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// The climb starts at the parent, so a canvas does not find itself, and null marks a root.
Canvas* ParentCanvas(const Canvas& c) {
    for (const Transform* t = c.transform().parentRaw(); t; t = t->parentRaw())
        if (auto p = t->gameObject().GetComponent<Canvas>()) return p.get();
    return nullptr;
}
}  // namespace

void Canvas::Awake() {
    // The rectangle has to exist first, as FitScreen skips the sizing without one.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    FitScreen();
}

void Canvas::OnTreeAttached() {
    FitScreen();
}

void Canvas::OnEnable() {
    UiSystem::Instance().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (World* w = World::Current()) w->GetSystem<UiSystem>().RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return *c;
}

int Canvas::EffectiveSortingOrder() const {
    // An override ends the climb: under a root of order 5, a canvas of order 2 gives 5, or 2 when
    // it overrides.
    if (_overrideSorting) return _sortingOrder;
    const Canvas* p = ParentCanvas(*this);
    return p ? p->EffectiveSortingOrder() : _sortingOrder;
}

bool Canvas::NeedsFit() const {
    return _fit.width != Screen::width() || _fit.height != Screen::height() || _fit.scaleFactor != _scaleFactor ||
           _fit.renderMode != _renderMode || _fit.stamp != transform().layoutStamp();
}

void Canvas::FitScreen() {
    const Ptr<RectTransform> rt = GetComponent<RectTransform>();
    // Other canvases skip the placing but still record the fit below, so NeedsFit settles for them
    // too.
    if (_renderMode != RenderMode::WorldSpace && rt && isRootCanvas()) {
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0.5f, 0.5f});
        // At 1920x1080 with factor 2 the size is 960x540, and the local scale of 2 set below
        // brings it back to full pixels.
        rt->SetSizeDelta({w / _scaleFactor, h / _scaleFactor});
        Transform& t = transform();
        t.SetLocalPosition({w * 0.5f, h * 0.5f, 0});
        t.SetLocalRotation(kIdentity);
        t.SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
    }
    // Read after the fit: its own writes are not a change to fit for again.
    _fit = {Screen::width(), Screen::height(), _scaleFactor, _renderMode, transform().layoutStamp()};
}

GroupState GroupStateOf(const GameObject& go) {
    GroupState s;
    for (const Transform* t = &go.transform(); t; t = t->parentRaw()) {
        const GameObject& g = t->gameObject();
        bool stop = false;
        for (const auto& c : g.components()) {
            if (!IsKind<CanvasGroup>(c->typeId(), *c)) continue;
            auto* grp = static_cast<CanvasGroup*>(c.get());
            // A disabled group counts for nothing, not even its ignoreParentGroups.
            if (!grp->enabled()) continue;
            s.alpha *= grp->alpha();
            s.interactable = s.interactable && grp->interactable();
            s.blocksRaycasts = s.blocksRaycasts && grp->blocksRaycasts();
            // Only flagged here, so the other groups on this same object still combine before the
            // climb ends.
            if (grp->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return s;
}

}  // namespace engine
