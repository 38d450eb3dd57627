#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"
#include "foundation/observer/ChangedEventHandler.h"

namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level {

class SpawnPoint;

// The running level's manager, on the root of every level template: it binds the hero once, gives
// it its start point, performs the one revive and reports the level's end as the observer event
// Process_End_Finish with a bool (true: won), beside the UI hub's win or lose event.
class LevelManager : public EComponent {
public:
    static engine::Ptr<LevelManager> Instance() { return _instance; }

    // Binds the hero the first time only; later calls (the hero's own after a revive) do nothing.
    void Init(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // The level is won (the exit lift).
    void OnLevelEnd();
    // The level is lost: the revive was declined or ran out, or the revived hero died again.
    void OnSkipReborn();
    // The revive was granted: the hero comes back where it fell.
    void RebornPlayer();
    engine::Vector3 GetLastCheckPoint() const { return _lastCheckPoint; }

    const engine::Ptr<Gorvane::Level::SpawnPoint>& SpawnPoint() const { return _spawnPoint; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    int LevelPlayCount() const { return _levelPlayCount; }
    float CurrentEnemyHealthRatio() const { return _currentEnemyHealthRatio; }
    // The key of this level's win record: "PlayCount" and the level root's name.
    std::string PlayCountKey() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_spawnPoint", _spawnPoint);
    }

private:
    void OnEvent_playerHero(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    Tolvic::Observer::ChangedEventHandler HeroListener();
    void StopListeningToHero();
    void SendLevelEnd(bool won);

    static inline engine::Ptr<LevelManager> _instance;

    engine::Ptr<Gorvane::Level::SpawnPoint> _spawnPoint;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    // Where the hero starts this level, taken from the spawn point when the manager is enabled.
    engine::Vector3 _lastCheckPoint{0, 0, 0};
    int _levelCondition = 0;
    int _levelPlayCount = 0;
    float _currentEnemyHealthRatio = 1;
};

}  // namespace Gorvane::Level
