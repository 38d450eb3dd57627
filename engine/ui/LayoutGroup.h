#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Lines up the active children of its object, in sibling order, from the top-left (vertical) or
// the left (horizontal) with padding and spacing. Rebuilt every frame by the UI system and at once
// by LayoutRebuilder.
class LayoutGroup : public Behaviour {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    float padding() const { return _padding; }
    void SetPadding(float p) { _padding = p; }
    void Rebuild();
    void LateUpdate() override { Rebuild(); }

    template <class V>
    void Fields(V& v) {
        v("spacing", _spacing);
        v("padding", _padding);
    }

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    float _spacing = 0;
    float _padding = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class LayoutRebuilder {
public:
    // Lays out the groups on `rect` and below it now.
    static void ForceRebuildLayoutImmediate(const RectTransform& rect);
};

}  // namespace engine
