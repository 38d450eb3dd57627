/*
 * Builds a movable, fadeable copy of an item's model without touching the item itself. Make drops
 * the previous ghost, clones the model and gives its renderers their own materials, which SetAlpha
 * and Alpha then work on. Drop destroys both the clone and those materials.
 */
#include "game/lobby/tutorials/ItemGhost.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/ItemModelContainer.h"

namespace Gorvane::Merge {

// The old ghost is dropped first, so a false result means there is no ghost at all.
bool ItemGhost::Make(const BodyItem& item, const engine::Ptr<engine::Material>& seeThrough) {
    Drop();
    const engine::Ptr<ItemModelContainer> model = item.ModelContainer();
    if (!model) {
        engine::Debug::LogWarning("{0}: the item has no model to show a ghost of", item.gameObject().name());
        return false;
    }
    const engine::Transform& from = model->transform();
    _model = engine::Instantiate(model, from.position(), from.rotation());
    if (!_model) return false;
    // Without a parent the ghost does not move or scale with the cell the item sits in.
    _model->transform().SetParent(nullptr);
    for (const auto& renderer : _model->MeshRenderers()) {
        if (!renderer) continue;
        const engine::Ptr<engine::Material> source = seeThrough ? seeThrough : renderer->sharedMaterial();
        if (!source) continue;
        // Each renderer gets a copy, because changing the shared material would fade everything
        // else drawn with it.
        const engine::Ptr<engine::Material> copy = engine::Material::Instantiate(*source);
        // The ghost starts fully transparent and stays unseen until SetAlpha raises it.
        copy->SetColor(kColorProperty, engine::Color{1, 1, 1, 0});
        renderer->SetMaterial(copy);
        renderer->SetShadowCasting(false);
        _materials.push_back(copy);
    }
    return true;
}

void ItemGhost::Drop() {
    if (_model) {
        // Tweens end before the object is destroyed, so none goes on writing to its transform.
        KillTweens();
        engine::Destroy(&_model->gameObject());
    }
    _model = nullptr;
    // Material copies are not freed with the renderers that use them, so they are destroyed one by
    // one.
    for (auto& m : _materials)
        engine::Destroy(m);
    _materials.clear();
}

engine::Transform* ItemGhost::transform() const {
    return _model ? &_model->transform() : nullptr;
}

void ItemGhost::SetAlpha(float alpha) const {
    if (!_model) return;
    for (const auto& m : _materials)
        if (m) m->SetColor(kColorProperty, engine::Color{1, 1, 1, alpha});
}

float ItemGhost::Alpha() const {
    if (!_model || _materials.empty() || !_materials.front()) return 0;
    // SetAlpha gives all the materials the same alpha, so the first one speaks for the rest.
    return _materials.front()->GetColor(kColorProperty).a;
}

void ItemGhost::KillTweens() const {
    if (_model) engine::KillTweens(_model->transform());
}

}  // namespace Gorvane::Merge
