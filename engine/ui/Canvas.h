#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/DenseList.h"
#include "engine/scene/Reflect.h"

namespace engine {

class Camera;
class RectTransform;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

// Root of a UI tree. A root canvas in a screen space mode covers the screen: its rectangle is the
// screen in pixels, so UI world positions are screen points. Higher sorting orders draw (and are
// hit) first.
class Canvas : public Behaviour {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode m) { _renderMode = m; }
    Ptr<Camera> worldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ptr<Camera> c) { _worldCamera = c; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int o) { _sortingOrder = o; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool o) { _overrideSorting = o; }
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d) { _planeDistance = d; }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s) { _scaleFactor = s; }
    bool isRootCanvas() const;
    // The root canvas above this one (itself when root).
    Canvas& rootCanvas();
    // The sorting order this canvas draws with: its own when root or overriding, else its parent's.
    int EffectiveSortingOrder() const;

    // Sizes a root screen-space canvas to the screen. The UI system calls it before each frame's
    // Update when the screen, the canvas's settings or its placement changed since the last fit.
    void FitScreen();
    bool NeedsFit() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fitted before the rectangles below take their places against it.
    void OnTreeAttached() override;

public:

    template <class V>
    void Fields(V& v) {
        v("renderMode", _renderMode);
        v("worldCamera", _worldCamera);
        v("sortingOrder", _sortingOrder);
        v("overrideSorting", _overrideSorting);
        v("planeDistance", _planeDistance);
    }

private:
    friend DenseSlot& DenseSlotOf(Canvas& c, DefaultDenseTag) { return c._slot; }
    // What the last fit was made for.
    struct Fit {
        int width = -1, height = -1;
        float scaleFactor = 0;
        RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
        std::uint64_t stamp = 0;
    };

    DenseSlot _slot;  // its place among the UI system's canvases
    Fit _fit;
    Ptr<Camera> _worldCamera;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _planeDistance = 100;
    float _scaleFactor = 1;
};

// Fades and gates a subtree: alpha multiplies, interactable and blocksRaycasts combine with parents'.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool i) { _interactable = i; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool b) { _blocksRaycasts = b; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool i) { _ignoreParentGroups = i; }

    template <class V>
    void Fields(V& v) {
        v("alpha", _alpha);
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
        v("ignoreParentGroups", _ignoreParentGroups);
    }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the canvas groups above an object allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& go);

}  // namespace engine
