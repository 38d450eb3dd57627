#include "game/enemies/DividingMonster.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/BehaviourController.h"
#include "game/enemies/Enemy.h"
#include "game/level/AttackWave.h"

namespace Gorvane::Unit::Characters {

void DividingMonster::OnDeathMainEnemy(engine::Ptr<MainHero::PlayerHero> hero,
                                       engine::Ptr<Level::AttackWave> wave) {
    transform().SetParent(nullptr, true);
    _playerHero = hero;
    _wave = wave;
    CreateDescendants(0, transform().position());
}

void DividingMonster::OnEnemyDeath(engine::Ptr<Enemy> descendant) {
    if (!descendant) return;
    const int next = descendant->DescendantIndex() + 1;
    if (next < static_cast<int>(_monstersData.size()))
        CreateDescendants(next, descendant->transform().position());
}

void DividingMonster::CreateDescendants(int generation, const engine::Vector3& position) {
    if (generation < 0 || generation >= static_cast<int>(_monstersData.size())) return;
    // A copy: a descendant's set-up may reach back into this splitter.
    const DividingMonsterData data = _monstersData[static_cast<std::size_t>(generation)];
    if (!data.DescendantEnemy) {
        engine::Debug::LogWarning("DividingMonster '{}': generation {} has no descendant template", name(),
                                  generation);
        return;
    }
    for (int i = 0; i < data.Count; ++i) {
        const engine::Ptr<Enemy> child =
            engine::Instantiate(data.DescendantEnemy, position, engine::kIdentity);
        if (!child) continue;
        if (_wave) _wave->AddEnemy(child);
        child->transform().SetParent(nullptr, true);
        child->DividingInit(_wave, this, data, generation);
        _descendants.push_back(child);
        child->Spawn();
        if (const auto& controller = child->BehaviourController()) controller->Activate(_playerHero);
    }
}

}  // namespace Gorvane::Unit::Characters
