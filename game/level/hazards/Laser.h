/*
 * Adds a timer to the damaging obstacle: Start launches Flow, which calls the inherited OnHide and
 * OnShow in turn. Hitting the hero and killing people stay with the base class.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "game/level/hazards/ADamageObstacle.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Gorvane::Level::Obstacles {

// A laser beam, constant or switched on and off by its own timer.
class Laser : public ADamageObstacle {
public:
    void Start() override;

    template <class V>
    void Fields(V& v) {
        ADamageObstacle::Fields(v);
        v("_constantLaser", _constantLaser);
        v("_laserDuration", _laserDuration);
        v("_delay", _delay);
        v("_fxMuzzle", _fxMuzzle);
        v("_fxAdditional", _fxAdditional);
        v("_playOnAwake", _playOnAwake);
    }

private:
    engine::Routine Flow();

    // When true, Flow is not started and the two times below are not used.
    bool _constantLaser = false;
    float _laserDuration = 2;
    float _delay = 2;
    engine::Ptr<engine::ParticleSystem> _fxMuzzle;
    engine::Ptr<engine::ParticleSystem> _fxAdditional;
    bool _playOnAwake = true;
};

}  // namespace Gorvane::Level::Obstacles
