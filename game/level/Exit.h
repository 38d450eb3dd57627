#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "foundation/observer/ChangedEventHandler.h"

class EComponent;
namespace engine {
class GameObject;
}  // namespace engine

namespace Gorvane::Level {

class LevelManager;

// An exit door that opens when the level posts its end. The level posts nothing of the kind, so the
// door stays shut.
class Exit : public engine::Behaviour {
public:
    static constexpr float kOpenY = -10;
    static constexpr float kOpenTime = 1;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_door", _door);
    }

private:
    void OnLevelEvent(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    Tolvic::Observer::ChangedEventHandler Listener();

    engine::Ptr<engine::GameObject> _door;
    engine::Ptr<LevelManager> _levelManager;
};

}  // namespace Gorvane::Level
