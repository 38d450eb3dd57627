#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/lobby/EnemyType.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine
namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events
namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Unit::MainHero {

class AAdditionalSpell;
class AEnemyWave;

// Keeps the spells of the equipped body items, one per body slot: places each new one (on the head or
// free), passes the hero's attack events on to all of them and records which families and levels are
// equipped for the level-start analytics. It sits on a child of the hero's root.
class AdditionalSpellManager final : public engine::Behaviour {
public:
    // Family and 0-based level of each equipped item that brought a spell, in the order added.
    using BodyItemLevels = std::vector<std::pair<EnemyType, int>>;

    static constexpr float kPreviewHeadDelay = 0.5f;
    static constexpr engine::Vector3 kPreviewHeadPosition{0, 1.45f, 0};

    // A spell made for an equipped item of `family` at `level`; it replaces the spell of its slot.
    void AddSpell(engine::Ptr<AAdditionalSpell> spell, EnemyType family, int level);
    // The local hub of a body part made right after the last spell: that spell's alone.
    void SetAggregator(engine::Ptr<Quarn::Events::LESAggregator> aggregator);
    // Forgets the spells; the equipped families stay for the analytics.
    void Clear();
    // Shares the equipped families with the level-start tutorial: what is added later is seen there.
    void SendExtraData();

    void SetEnemiesPool(engine::Ptr<AEnemyWave> wave);
    void Activate(engine::Ptr<Characters::Enemy> enemy);
    void Diactivate();
    void OnZoneCompleted();
    void OnPlayerDeath();
    void FakeAttack();
    void OnPauseAttack();
    void OnResetAttack();

    const std::vector<engine::Ptr<AAdditionalSpell>>& Spells() const { return _spells; }
    // Family -> 0-based level of each equipped item that brought a spell.
    std::map<EnemyType, int> BodyItemsData() const { return {_bodyItemsData->begin(), _bodyItemsData->end()}; }
    const std::shared_ptr<BodyItemLevels>& ExtraData() const { return _bodyItemsData; }
    const engine::Ptr<engine::Transform>& HeadAnchor() const { return _headAnchor; }

    template <class V>
    void Fields(V& v) {
        v("_headAnchor", _headAnchor);
    }

private:
    template <class F>
    void ForEachSpell(F&& f);
    engine::Routine PlaceOnPreviewHead(engine::Ptr<AAdditionalSpell> spell);

    std::vector<engine::Ptr<AAdditionalSpell>> _spells;
    std::vector<EnemyType> _families;  // the family each spell of _spells was added for
    engine::Ptr<engine::Transform> _headAnchor;
    std::shared_ptr<BodyItemLevels> _bodyItemsData = std::make_shared<BodyItemLevels>();
    engine::Ptr<AAdditionalSpell> _tempSpell;
};

}  // namespace Gorvane::Unit::MainHero
