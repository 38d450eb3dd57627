/*
 * Poses an item's 3D model, swaps its materials and flies it away, and owns the material copies it
 * makes. TakeSnapshot copies the first look into _startMaterials; SetMaterial covers that look,
 * and ResetMaterial brings it back with new copies, listed in _given until the next reset or
 * OnDestroy frees them. Pose changes and the flight drive the same transform, so both kill its
 * running tweens first.
 */
#include "game/lobby/ItemModelContainer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/lobby/BodyItem.h"
#include "game/lobby/ItemPoses.h"

namespace Gorvane::Merge {

void ItemModelContainer::OnEnable() {
    // The first look is the one to come back to; a later enable (possibly while dimmed) keeps it.
    if (_startMaterials.empty()) TakeSnapshot();
}

void ItemModelContainer::OnDestroy() {
    ReleaseGiven();
    for (auto& m : _startMaterials)
        engine::Destroy(m);
    _startMaterials.clear();
}

void ItemModelContainer::TakeSnapshot() {
    for (const auto& renderer : _meshRenderers) {
        const engine::Ptr<engine::Material> current = renderer ? renderer->sharedMaterial() : nullptr;
        // A missing renderer or material still adds a null entry, so index i means the same
        // renderer in both lists; ResetMaterial skips such entries.
        _startMaterials.push_back(current ? engine::Material::Instantiate(*current) : nullptr);
    }
}

void ItemModelContainer::Init(BodyItem& item) {
    _item = engine::Ptr<BodyItem>(&item);
}

void ItemModelContainer::ChangeTransformOnGrid(const ItemTransformOnGrid& pose) {
    ChangePose(pose);
}

void ItemModelContainer::ChangeTransformOnPlayerCell(const ItemTransformOnPlayerCell& pose) {
    ChangePose(pose);
}

void ItemModelContainer::ChangePose(const ItemLocalPose& pose) {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    const float seconds = pose.TransitionDuration;
    engine::Tween moves[] = {engine::TweenLocalMove(t, pose.Position, seconds),
                             engine::TweenLocalRotate(t, pose.Rotation, seconds),
                             engine::TweenScale(t, pose.Scale, seconds)};
    // A curve without keys would hold every tween at its start.
    if (pose.Curve.length() > 0)
        for (engine::Tween& tween : moves)
            tween.SetEase(pose.Curve);
}

// The material is not added to _given, so this class does not destroy it and its lifetime stays
// with the caller.
void ItemModelContainer::SetMaterial(const engine::Ptr<engine::Material>& material) {
    for (const auto& renderer : _meshRenderers)
        if (renderer) renderer->SetMaterial(material);
}

void ItemModelContainer::ResetMaterial() {
    // A reset that comes before the first enable takes the snapshot now, from the look the
    // renderers have at this moment.
    if (_startMaterials.empty()) TakeSnapshot();
    ReleaseGiven();
    for (std::size_t i = 0; i < _meshRenderers.size() && i < _startMaterials.size(); ++i) {
        const auto& renderer = _meshRenderers[i];
        if (!renderer || !_startMaterials[i]) continue;
        // The renderer gets a copy and not the snapshot itself, so changes to the shown material
        // cannot alter the look kept for later resets.
        const engine::Ptr<engine::Material> copy = engine::Material::Instantiate(*_startMaterials[i]);
        renderer->SetMaterial(copy);
        _given.push_back(copy);
    }
}

void ItemModelContainer::ReleaseGiven() {
    // Each reset hands out new copies; the old ones would otherwise pile up for the whole scene.
    for (auto& m : _given)
        engine::Destroy(m);
    _given.clear();
}

void ItemModelContainer::MoveToPoint(const engine::Vector3& point, std::function<void()> callback) {
    engine::Transform& t = transform();
    engine::KillTweens(t);
    // The shrink waits 0.25 s and lasts 0.5 s, so it ends at 0.75 s together with the flight.
    engine::TweenScale(t, 0.0f, kShrinkSeconds).SetDelay(kShrinkDelay);
    const engine::Ptr<ItemModelContainer> self(this);
    // The callback runs while the model is still active, and self is tested after it because the
    // callback may have destroyed the model.
    engine::TweenMove(t, point, kFlightSeconds).OnComplete([self, done = std::move(callback)] {
        if (done) done();
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace Gorvane::Merge
