#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Gorvane::Merge {

class BodyItem;
struct ItemLocalPose;
struct ItemTransformOnGrid;
struct ItemTransformOnPlayerCell;

// The 3D model of an item: its pose in a cell or a slot, the dimmed look while another item is
// dragged, and the flight of a copy to a grid switcher. The lobby screens read the custom poses.
class ItemModelContainer : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kShrinkDelay = 0.25f;

    void OnEnable() override;
    void OnDestroy() override;

    void Init(BodyItem& item);
    void ChangeTransformOnGrid(const ItemTransformOnGrid& pose);
    void ChangeTransformOnPlayerCell(const ItemTransformOnPlayerCell& pose);
    // Every renderer shows `material` (the dimmed look).
    void SetMaterial(const engine::Ptr<engine::Material>& material);
    // Every renderer gets a fresh copy of the material it had when the model was first shown.
    void ResetMaterial();
    // Flies the model to `point` while it shrinks away, then calls `callback` and hides the model.
    void MoveToPoint(const engine::Vector3& point, std::function<void()> callback);

    engine::Ptr<BodyItem> Item() const { return _item; }
    bool UseCustomLocalTransorm() const { return _useCustomLocalTransorm; }
    const engine::Vector3& CustomLocalPosition() const { return _customLocalPosition; }
    const engine::Vector3& CustomLocalRotation() const { return _customLocalRotation; }
    const engine::Vector3& CustomLocalScale() const { return _customLocalScale; }
    bool UseCustomLocalTransformUnlockScreen() const { return _useCustomLocalTransformUnlockScreen; }
    const engine::Vector3& CustomLocalPositionUnlockScreen() const {
        return _customLocalPositionUnlockScreen;
    }
    const engine::Vector3& CustomLocalRotationUnlockScreen() const {
        return _customLocalRotationUnlockScreen;
    }
    const std::vector<engine::Ptr<engine::MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }

    template <class V>
    void Fields(V& v) {
        v("_item", _item);
        v("_meshRenderers", _meshRenderers);
        v("_useCustomLocalTransorm", _useCustomLocalTransorm);
        v("_customLocalPosition", _customLocalPosition);
        v("_customLocalRotation", _customLocalRotation);
        v("_customLocalScale", _customLocalScale);
        v("_useCustomLocalTransformUnlockScreen", _useCustomLocalTransformUnlockScreen);
        v("_customLocalPositionUnlockScreen", _customLocalPositionUnlockScreen);
        v("_customLocalRotationUnlockScreen", _customLocalRotationUnlockScreen);
    }

private:
    void TakeSnapshot();
    void ChangePose(const ItemLocalPose& pose);
    void ReleaseGiven();

    engine::Ptr<BodyItem> _item;
    std::vector<engine::Ptr<engine::MeshRenderer>> _meshRenderers;
    std::vector<engine::Ptr<engine::Material>> _startMaterials;  // copies taken when first shown
    std::vector<engine::Ptr<engine::Material>> _given;           // copies handed out by ResetMaterial
    bool _useCustomLocalTransorm = false;
    engine::Vector3 _customLocalPosition{0, 0, 0};
    engine::Vector3 _customLocalRotation{0, 0, 0};
    engine::Vector3 _customLocalScale{1, 1, 1};
    bool _useCustomLocalTransformUnlockScreen = false;
    engine::Vector3 _customLocalPositionUnlockScreen{0, 0, 0};
    engine::Vector3 _customLocalRotationUnlockScreen{0, 0, 0};
};

}  // namespace Gorvane::Merge
