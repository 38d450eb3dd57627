/*
 * Places children one after another along a cursor that starts at the padding and grows by each
 * child's size plus the spacing. Inactive children and those without a RectTransform take no room.
 * Sizes are only read.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Rebuild() {
    const Ptr<RectTransform> self = GetComponent<RectTransform>();
    if (!self) return;
    const Rect r = self->rect();
    float cursor = _padding;
    for (Transform* child : transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        const Ptr<RectTransform> c = go.GetComponent<RectTransform>();
        if (!c) continue;
        const Rect cr = c->rect();
        // Place by the child's pivot so its rectangle starts at the cursor.
        Vector3 lp = child->localPosition();
        if (_vertical) {
            // With yMax 50, padding 10 and a child 20 high with pivot 0.5, y is 50 - 10 - 10 = 30,
            // which puts the child's top at 40.
            lp.y = r.yMax() - cursor - cr.height * (1 - c->pivot().y);
            lp.x = r.xMin() + _padding + cr.width * c->pivot().x;
            cursor += cr.height + _spacing;
        } else {
            lp.x = r.xMin() + cursor + cr.width * c->pivot().x;
            lp.y = r.yMax() - _padding - cr.height * (1 - c->pivot().y);
            cursor += cr.width + _spacing;
        }
        child->SetLocalPosition(lp);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const RectTransform& rect) {
    for (const Ptr<LayoutGroup>& g : rect.GetComponentsInChildren<LayoutGroup>(true))
        g->Rebuild();
}

}  // namespace engine
