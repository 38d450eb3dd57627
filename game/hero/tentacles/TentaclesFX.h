#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Tentacle {

// The pools of eating effects the tentacles share: made ahead when enabled, grown when every effect
// is playing, never destroyed.
class TentaclesFX final : public engine::Behaviour {
public:
    void OnEnable() override;

    // An eating effect ready to play, or none without a template.
    engine::Ptr<engine::ParticleSystem> ShowFx();
    // The same for the shot effects.
    engine::Ptr<engine::ParticleSystem> ShowBulletFx();

    const std::vector<engine::Ptr<engine::ParticleSystem>>& FxPool() const { return _fxPool; }

    template <class V>
    void Fields(V& v) {
        v("_eatingfx", _eatingfx);
        v("_bulletFx", _bulletFx);
        v("_startFxCount", _startFxCount);
    }

private:
    engine::Ptr<engine::ParticleSystem> Make(const engine::Ptr<engine::ParticleSystem>& original,
                                             std::vector<engine::Ptr<engine::ParticleSystem>>& pool);
    engine::Ptr<engine::ParticleSystem> Free(const engine::Ptr<engine::ParticleSystem>& original,
                                             std::vector<engine::Ptr<engine::ParticleSystem>>& pool);

    engine::Ptr<engine::ParticleSystem> _eatingfx;
    engine::Ptr<engine::ParticleSystem> _bulletFx;
    std::vector<engine::Ptr<engine::ParticleSystem>> _fxPool;
    std::vector<engine::Ptr<engine::ParticleSystem>> _bulletFxPool;
    int _startFxCount = 4;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
