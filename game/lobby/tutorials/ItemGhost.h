#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/lobby/ItemModelContainer.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Gorvane::Merge {

class BodyItem;

// A see-through copy of an item's model that the tutorials fly from the item to where it should go.
// Every renderer gets its own copy of the see-through material, so fading one ghost leaves the
// others (and the shared asset) alone.
class ItemGhost {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    // Copies `item`'s model where it stands, detached from everything; an earlier copy is dropped.
    // Without a see-through material the copy fades its own materials instead. False when the item
    // has no model.
    bool Make(const BodyItem& item, const engine::Ptr<engine::Material>& seeThrough);
    void Drop();

    explicit operator bool() const { return static_cast<bool>(_model); }
    engine::Ptr<ItemModelContainer> Model() const { return _model; }
    engine::Transform* transform() const;

    // Every renderer's colour becomes (1, 1, 1, alpha).
    void SetAlpha(float alpha) const;
    // The alpha of the first renderer; 0 without one.
    float Alpha() const;
    void KillTweens() const;

private:
    engine::Ptr<ItemModelContainer> _model;
    std::vector<engine::Ptr<engine::Material>> _materials;
};

}  // namespace Gorvane::Merge
