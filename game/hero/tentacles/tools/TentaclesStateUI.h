#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/level/settings/TentacleState.h"

namespace engine {
class Text;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// A tuning label that names a tentacle state; the last one made is the one tools reach.
class TentaclesStateUI final : public engine::Behaviour {
public:
    static engine::Ptr<TentaclesStateUI> Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;
    void ShowText(Settings::TentacleState currentState);
    void HideText();

    template <class V>
    void Fields(V& v) {
        v("_text", _text);
    }

private:
    static inline engine::Ptr<TentaclesStateUI> _instance;
    engine::Ptr<engine::Text> _text;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
