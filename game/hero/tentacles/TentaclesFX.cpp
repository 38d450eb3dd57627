/*
 * Hands out particle effects from two lists, reusing one that is not playing before making
 * another. Both lists share one search and one way of making copies; only the eating list is
 * filled ahead. The caller has to start what it gets: until then, another request finds the same
 * effect idle and returns it again.
 */
#include "game/hero/tentacles/TentaclesFX.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentaclesFX::OnEnable() {
    if (!_eatingfx) {
        engine::Debug::LogWarning("TentaclesFX '{}': no eating effect, the tentacles eat without one", name());
        return;
    }
    // Made ahead once: enabling again does not grow the pool.
    while (static_cast<int>(_fxPool.size()) < _startFxCount)
        if (!Make(_eatingfx, _fxPool)) break;
}

engine::Ptr<engine::ParticleSystem> TentaclesFX::ShowFx() {
    return Free(_eatingfx, _fxPool);
}

engine::Ptr<engine::ParticleSystem> TentaclesFX::ShowBulletFx() {
    return Free(_bulletFx, _bulletFxPool);
}

engine::Ptr<engine::ParticleSystem> TentaclesFX::Free(const engine::Ptr<engine::ParticleSystem>& original,
                                                     std::vector<engine::Ptr<engine::ParticleSystem>>& pool) {
    for (const auto& fx : pool)
        if (fx && !fx->isPlaying()) return fx;
    return original ? Make(original, pool) : nullptr;
}

engine::Ptr<engine::ParticleSystem> TentaclesFX::Make(const engine::Ptr<engine::ParticleSystem>& original,
                                                     std::vector<engine::Ptr<engine::ParticleSystem>>& pool) {
    const engine::Ptr<engine::ParticleSystem> fx =
        engine::Instantiate(original, engine::Ptr<engine::Transform>(&transform()));
    if (!fx) return nullptr;
    // The copy may start out playing, and Free would then pass it over; stopped and cleared, it
    // counts as ready.
    fx->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    pool.push_back(fx);
    return fx;
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
