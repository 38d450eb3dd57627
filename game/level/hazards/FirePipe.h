#pragma once
#include "engine/core/Ptr.h"
#include "game/level/hazards/ADamageObstacle.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Gorvane::Level::Obstacles {

// A pipe that blows fire, constantly or in timed bursts; it hurts only while its flame shows.
class FirePipe : public ADamageObstacle {
public:
    void Start() override;
    void OnShow() override;
    void OnHide() override;
    // Makes the flame reach the far end of the damage volume.
    void VisibleFlowScale();

    template <class V>
    void Fields(V& v) {
        ADamageObstacle::Fields(v);
        v("_fx", _fx);
        v("_constantFlow", _constantFlow);
        v("_flowDuration", _flowDuration);
        v("_delay", _delay);
        v("_playOnAwake", _playOnAwake);
    }

private:
    engine::Routine Flow();

    engine::Ptr<engine::ParticleSystem> _fx;
    bool _constantFlow = false;
    float _flowDuration = 2;
    float _delay = 2;
    bool _playOnAwake = true;
};

}  // namespace Gorvane::Level::Obstacles
