#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/settings/TentacleState.h"

namespace engine {
class TailAnimator;
}  // namespace engine
namespace Gorvane::Settings {
class TentaclesData;
}  // namespace Gorvane::Settings

namespace Gorvane::Unit::MainHero::Tentacle {

class Tentacle;

// A tuning bridge between one tentacle's tail and the tentacle tuning asset: it holds the tentacle
// in one state, copies the tail's settings into that state's records, or the records onto the tail.
class Test final : public engine::Behaviour {
public:
    void OnEnable() override;

    void EnableAutoSwitchState();
    void SetCurrentState(Settings::TentacleState currentState);
    void SaveParametrsForSO();
    void SetParametrsForTail(Settings::TentacleState tentacleState);

    bool IsAuto() const { return _auto; }
    Settings::TentacleState State() const { return state; }

    template <class V>
    void Fields(V& v) {
        v("_tentacle", _tentacle);
        v("data", data);
        v("tailAnimator", tailAnimator);
        v("state", state);
    }

private:
    engine::Ptr<Tentacle> _tentacle;
    engine::Ptr<Settings::TentaclesData> data;
    engine::Ptr<engine::TailAnimator> tailAnimator;
    Settings::TentacleState state = Settings::TentacleState::Idle;
    bool _auto = false;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
