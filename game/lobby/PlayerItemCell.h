#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/lobby/ACell.h"
#include "game/lobby/PlayerItemType.h"

namespace engine {
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Merge {

class PlayerItemsManager;

// One of the hero preview's four body slots: takes items of its slot type and sums them into the
// hero's stats.
class PlayerItemCell : public ACell {
public:
    static constexpr const char* kTentaclesCountKey = "UPDTentaclesCount";
    static constexpr float kMarkerFadeSeconds = 0.15f;
    static constexpr float kHiddenOutlineAlpha = 0.35f;
    static constexpr float kHiddenMarkerAlpha = 0.25f;
    static constexpr float kShownMarkerAlpha = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetItem(BodyItem& bodyItem, bool remove) override;
    void RemoveItem() override;
    bool CheckSwitch(const BodyItem& item) const override;
    bool CheckItem(const BodyItem& item) const override;
    void Select() override;
    void Unselect() override;
    bool IsBodySlot() const override { return true; }

    // The lobby's set-up: the hero preview that wears what the slot takes; unselected, with its own
    // copy of the outline material.
    void Init(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // An item of this slot's type was picked up somewhere: the slot shows it can take it.
    void CheckItem(PlayerItemType type);
    // A pick-up: slots that cannot take the item fade.
    void OnTakeItem(const BodyItem& item);
    void Hide();
    void Show();
    void OnItemStand() { Show(); }
    // After a drop: an item equipped from this slot that has left it comes off the hero and is forgotten.
    void CheckBodyPart();
    void SetManager(const engine::Ptr<PlayerItemsManager>& manager) { itemsManager = manager; }

    PlayerItemType Type() const { return _currentType; }
    engine::Ptr<BodyItem> EquippedItem() const { return _perviusItem; }

    template <class V>
    void Fields(V& v) {
        ACell::Fields(v);
        v("_currentType", _currentType);
        v("_spriteRenderer", _spriteRenderer);
        v("_model", _model);
        v("itemsManager", itemsManager);
    }

private:
    void ShowMarker(bool show) const;
    void FadeMarker(float alpha) const;
    void SetOutlineAlpha(float alpha) const;
    void UpdateStats() const;
    // The hero takes off what this slot put on it.
    void TakeOff(const engine::Ptr<BodyItem>& equipped) const;

    PlayerItemType _currentType = PlayerItemType::Head;
    engine::Ptr<engine::SpriteRenderer> _spriteRenderer;
    engine::Ptr<engine::MeshRenderer> _model;
    engine::Ptr<Unit::MainHero::PlayerHero> _hero;
    engine::Ptr<BodyItem> _perviusItem;
    engine::Ptr<PlayerItemsManager> itemsManager;
    engine::Ptr<engine::Material> _startMaterial;
    engine::Color _startColor = engine::Color::White();
};

}  // namespace Gorvane::Merge
