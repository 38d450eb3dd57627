#pragma once
#include "engine/core/Ptr.h"
#include "foundation/singletons/SingletonComponent.h"
#include "framework/ResourcePaths.h"

namespace HyperFramework::Database {
class GameParamsDatabase;
}  // namespace HyperFramework::Database

namespace Gorvane::Settings {

class TentaclesData;

// The game scene's tuning: the game parameter database and the tentacle presets, loaded when the
// component is created. A missing asset leaves its slot empty (the loader logs it).
class GameParameters : public SingletonComponent<GameParameters> {
public:
    static constexpr const char* kTentaclesDataPath = HyperFramework::ResourcePaths::kTentaclesData;

    const engine::Ptr<HyperFramework::Database::GameParamsDatabase>& Database() const { return _database; }
    const engine::Ptr<Gorvane::Settings::TentaclesData>& TentaclesData() const { return _tentaclesData; }

    void Awake() override;

private:
    engine::Ptr<HyperFramework::Database::GameParamsDatabase> _database;
    engine::Ptr<Gorvane::Settings::TentaclesData> _tentaclesData;
};

}  // namespace Gorvane::Settings
