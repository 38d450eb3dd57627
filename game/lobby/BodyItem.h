#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/lobby/CollectFlight.h"
#include "game/lobby/EnemyType.h"
#include "game/lobby/GridType.h"
#include "game/lobby/ItemPoses.h"
#include "game/lobby/ItemsSpellInfo.h"
#include "game/lobby/PlayerItemType.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace engine

namespace Quarn::Events {
class LESAggregator;
}
namespace Gorvane::Unit {
class UnitPart;
}  // namespace Gorvane::Unit
namespace Gorvane::Unit::MainHero {
class AAdditionalSpell;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Merge {

class ACell;
class ItemIndicator;
class ItemModelContainer;

// One body part of the monster at one merge level. It lies in a grid cell or a body slot; two equal
// items merge into the next level. In a level, a dropped item idles and flies to its collect target.
class BodyItem : public engine::Behaviour {
public:
    static constexpr float kBobHeight = 3.0f;
    static constexpr float kBobStepSeconds = 1.0f;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The extra hero health this item gives.
    void Init(int healthValue) { _healthValue = healthValue; }

    void HideIndicator();
    void ResetIndicatorParent();
    void SetParent(const engine::Ptr<engine::Transform>& parent) { SetIndicatorParent(parent); }
    void SetIndicatorParent(const engine::Ptr<engine::Transform>& parent);

    // A dropped item's idle turn and bob.
    void StartAnimation();
    // An effect from a template, made as a child of the item.
    void AddedFx(const engine::Ptr<engine::ParticleSystem>& fxTemplate);
    // Hides the label and flies to the target (see CollectFlight).
    void SetTarget(const engine::Ptr<engine::Transform>& target);

    engine::Ptr<Quarn::Events::LESAggregator> LESAggregator() const { return aggregator; }
    // The cell or slot holding the item; none while free.
    engine::Ptr<ACell> GetCell() const { return _cell; }
    void SetCell(const engine::Ptr<ACell>& cell) { _cell = cell; }
    EnemyType Type() const { return _type; }
    // The hero's body parts the item switches on.
    const std::vector<engine::Ptr<Unit::UnitPart>>& UnitParts() const { return _unitParts; }
    // The spell the item gives the hero (the level's item table names the one it makes).
    const engine::Ptr<Unit::MainHero::AAdditionalSpell>& Spell() const { return _spell; }
    // 0-based merge level; the label shows it plus one.
    int Level() const { return _levelMerge; }
    Merge::PlayerItemType GetPlayerItemType() const { return _playerItemType; }
    Merge::GridType GetGridType() const { return _gridType; }
    const ItemTransformOnGrid& GridLocalTransform() const { return _gridLocalTransform; }
    const ItemTransformOnPlayerCell& PlayerCellLocalTransform() const { return _playerCellLocalTransform; }
    engine::Ptr<ItemModelContainer> ModelContainer() const { return _modelContainer; }
    engine::Ptr<ItemIndicator> Indicator() const { return _indicator; }
    const ItemsSpellInfo& Info() const { return _info; }
    const std::vector<ItemsSpecialProgression>& SpecialProgression() const { return _specialProgression; }
    int HealthValue() const { return _healthValue; }
    engine::Ptr<engine::Sprite> Icon() const { return _icon; }
    bool UseHint() const { return _useHint; }
    bool ShowReward() const { return _showReward; }
    const CollectFlight& Flight() const { return _flight; }

    template <class V>
    void Fields(V& v) {
        v("_gridType", _gridType);
        v("_showReward", _showReward);
        v("_useHint", _useHint);
        v("_playerItemType", _playerItemType);
        v("_type", _type);
        v("_unitParts", _unitParts);
        v("_indicator", _indicator);
        v("_modelContainer", _modelContainer);
        v("_levelMerge", _levelMerge);
        v("_spell", _spell);
        v("_gridLocalTransform", _gridLocalTransform);
        v("_playerCellLocalTransform", _playerCellLocalTransform);
        v("_info", _info);
        v("_specialProgression", _specialProgression);
        v("_icon", _icon);
    }

private:
    engine::Routine BobAfter(float seconds);
    void Bob(float height);

    Merge::GridType _gridType = Merge::GridType::Monster;
    bool _showReward = false;
    bool _useHint = false;
    Merge::PlayerItemType _playerItemType = Merge::PlayerItemType::Head;
    EnemyType _type = EnemyType::Grubnik;
    std::vector<engine::Ptr<Unit::UnitPart>> _unitParts;
    engine::Ptr<ItemIndicator> _indicator;
    engine::Ptr<ItemModelContainer> _modelContainer;
    int _levelMerge = 0;
    engine::Ptr<Unit::MainHero::AAdditionalSpell> _spell;
    ItemTransformOnGrid _gridLocalTransform;
    ItemTransformOnPlayerCell _playerCellLocalTransform;
    ItemsSpellInfo _info;
    std::vector<ItemsSpecialProgression> _specialProgression;
    engine::Ptr<engine::Sprite> _icon;
    engine::Ptr<ACell> _cell;
    int _healthValue = 0;
    engine::Ptr<Quarn::Events::LESAggregator> aggregator;
    CollectFlight _flight;
    engine::Tween _bob;
};

}  // namespace Gorvane::Merge
