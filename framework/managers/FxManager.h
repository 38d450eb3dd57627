#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/singletons/SingletonComponent.h"
#include "framework/managers/FxType.h"

namespace HyperFramework::Managers {

// Spawns effect templates by kind. Delayed kinds go through one batch at the end of the frame: at
// most MaxCallsDuringFrame of them start (a random choice), then none is taken for Delay seconds.
class FxManager : public SingletonComponent<FxManager> {
public:
    struct FxExeData {
        FxType Type = FxType::None;
        engine::Vector3 Position{0, 0, 0};
    };
    static constexpr float kFxLifetime = 3;

    FxManager() { _executionList.reserve(16); }

    void Init() { LoadData(); }
    void LoadData();
    void ShowFx(FxType type, const engine::Vector3& position);
    engine::Ptr<engine::GameObject> PlaceFx(FxType type, const engine::Vector3& position);

    void Update() override;

    bool HasCollection() const { return _fx_collection.has_value(); }
    float CurrentDelay() const { return _delay; }
    std::size_t QueuedCount() const { return _executionList.size(); }

private:
    void RunBatch();

    std::optional<std::map<FxType, engine::Ptr<engine::GameObject>>> _fx_collection;
    float _delay = 0;
    float _maxDelay = 0;
    int _maxExecutions = 0;
    std::vector<FxType> _delayedFx;
    std::vector<FxExeData> _executionList;
    bool _flag_oneFrameLaunced = false;
};

}  // namespace HyperFramework::Managers
