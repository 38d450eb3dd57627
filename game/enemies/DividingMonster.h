#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "game/enemies/DividingMonsterData.h"

namespace Gorvane::Level {
class AttackWave;
}  // namespace Gorvane::Level
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

class Enemy;

// Splits a dying enemy into generations of descendants that join its wave. It sits on a child of the
// main enemy and leaves it at the split, so it can make the later generations after that enemy is gone.
class DividingMonster : public engine::Behaviour {
public:
    // Descendants built asleep at set-up, at most this many: a split then wakes them instead of
    // building enemies mid-fight; past these (or when one is gone) they are built when they appear.
    static constexpr int kMaxStocked = 64;

    void Init(engine::Ptr<Enemy> mainEnemy);
    void OnDeathMainEnemy(engine::Ptr<MainHero::PlayerHero> hero, engine::Ptr<Level::AttackWave> wave);
    // A descendant died: the next generation, if there is one, appears where it fell.
    void OnEnemyDeath(engine::Ptr<Enemy> descendant);
    void CreateDescendants(int generation, const engine::Vector3& position);

    const std::vector<DividingMonsterData>& MonsterData() const { return _monstersData; }
    const std::vector<engine::Ptr<Enemy>>& Descendants() const { return _descendants; }
    const engine::Ptr<Enemy>& MainEnemy() const { return _mainEnemy; }
    // The built descendants of a generation not woken yet, asleep outside every scene.
    const std::vector<engine::Ptr<Enemy>>& Stock(int generation) const;

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_monstersData", _monstersData);
    }

private:
    void FillStock();
    engine::Ptr<Enemy> TakeDescendant(int generation, const DividingMonsterData& data,
                                      const engine::Vector3& position);

    std::vector<DividingMonsterData> _monstersData;
    std::vector<std::vector<engine::Ptr<Enemy>>> _stock;  // by generation
    bool _stocked = false;
    std::vector<engine::Ptr<Enemy>> _descendants;
    engine::Ptr<MainHero::PlayerHero> _playerHero;
    engine::Ptr<Level::AttackWave> _wave;
    engine::Ptr<Enemy> _mainEnemy;
};

}  // namespace Gorvane::Unit::Characters
