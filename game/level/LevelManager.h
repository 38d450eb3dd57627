#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "game/level/environment/EnviromentMaterialsData.h"

namespace engine {
class Routine;
class Transform;
}  // namespace engine
class MaterialSwitcher;
namespace Gorvane {
class DifficultySelectionManager;
}  // namespace Gorvane
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Level {

class ExitCondition;
class HoistPart;
class LevelZone;
class SpawnPoint;

// The running level's manager, on the root of every level template: it binds the hero once, starts
// the zones one after another, raises the hoist parts after each difficulty choice, dresses the level
// in an environment preset, counts completed rooms, performs the one revive and reports the level's
// end as the observer event Process_End_Finish with a bool (true: won), beside the UI hub's win or
// lose event. A level ends once: later ends are ignored.
class LevelManager : public EComponent {
public:
    static constexpr float kZoneStep = 0.15f;
    static constexpr float kRaiseStep = 0.25f;
    static constexpr const char* kLevelConditionKey = "LevelCondition";
    static constexpr const char* kDebugCategory = "Eviroment";

    static engine::Ptr<LevelManager> Instance() { return _instance; }

    // Binds the hero the first time only; later calls (the hero's own after a revive) do nothing.
    void Init(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    // A difficulty was chosen: enemies of zones started from now on get this health factor.
    void SetDifficulty(float healthRatio);
    void OnDifficultSelect();
    void SetEnvPresets(engine::Ptr<EnviromentMaterialsData> presets);
    void SetEnvMaterials(const EnviromentMaterialsData::Data& preset);
    // A zone was completed; `point` is one of its doors the hero has not passed.
    void OnRoomCompleted(engine::Ptr<engine::Transform> point);
    // The level is won (the exit lift).
    void OnLevelEnd();
    // The level is lost: the revive was declined or ran out, or the revived hero died again.
    void OnSkipReborn();
    // The revive was granted: the hero comes back where it fell.
    void RebornPlayer();
    engine::Vector3 GetLastCheckPoint() const { return _lastCheckPoint; }
    // Takes this level's entries off the debug panel.
    void UnpinDebbuger();

    const engine::Ptr<Gorvane::Level::SpawnPoint>& SpawnPoint() const { return _spawnPoint; }
    const engine::Ptr<Unit::MainHero::PlayerHero>& PlayerHero() const { return _playerHero; }
    int LevelPlayCount() const { return _levelPlayCount; }
    float CurrentEnemyHealthRatio() const { return _currentEnemyHealthRatio; }
    const std::vector<engine::Ptr<LevelZone>>& Zones() const { return _zones; }
    const std::vector<engine::Ptr<LevelZone>>& ActiveZones() const { return _activeZones; }
    const std::vector<engine::Ptr<HoistPart>>& HoistParts() const { return _hoistParts; }
    const engine::Ptr<ExitCondition>& Exit() const { return _exit; }
    int ZonesCompleted() const { return _zonesCompleted; }
    int CurrentHoistPartIndex() const { return _currentHoistPartIndex; }
    // True once the level was won or lost.
    bool Ended() const { return _ended; }
    // The key of this level's win record: "PlayCount" and the level root's name.
    std::string PlayCountKey() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_exit", _exit);
        v("_spawnPoint", _spawnPoint);
        v("_materialSwitchers", _materialSwitchers);
        v("_zones", _zones);
        v("_hoistParts", _hoistParts);
    }

private:
    void OnEvent_playerHero(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    Tolvic::Observer::ChangedEventHandler HeroListener();
    void StopListeningToHero();
    void SendLevelEnd(bool won);
    // False (with a log line) when the level already ended.
    bool BeginEnd(const char* end);
    engine::Routine StartZones();
    engine::Routine ShowPart();
    void SwitchEnvironment();

    static inline engine::Ptr<LevelManager> _instance;

    engine::Ptr<ExitCondition> _exit;
    engine::Ptr<Gorvane::Level::SpawnPoint> _spawnPoint;
    std::vector<engine::Ptr<MaterialSwitcher>> _materialSwitchers;
    std::vector<engine::Ptr<LevelZone>> _zones;
    std::vector<engine::Ptr<HoistPart>> _hoistParts;
    std::vector<engine::Ptr<LevelZone>> _activeZones;
    engine::Ptr<Unit::MainHero::PlayerHero> _playerHero;
    // Where the hero starts this level, taken from the spawn point when the manager is enabled.
    engine::Vector3 _lastCheckPoint{0, 0, 0};
    int _levelCondition = 0;
    int _levelPlayCount = 0;
    std::vector<int> options;
    engine::Ptr<DifficultySelectionManager> _difficultyManager;
    float _currentEnemyHealthRatio = 1;
    int _zonesCompleted = 0;
    int _currentHoistPartIndex = 0;
    engine::Ptr<EnviromentMaterialsData> _presets;
    int _tempIndex = 0;
    bool _ended = false;
};

}  // namespace Gorvane::Level
