#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"
#include "game/hero/spells/SpeakerWaveSettings.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class SpeakerDamageWave;

// Volleys of sound waves sent forward from where the spell stands, a recharge apart; the waves come
// from a pool that grows only while none is free.
class SpeakerWave final : public AAdditionalSpell {
public:
    static constexpr engine::Vector3 kWaveStart{0, 0, -1};

    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void FakeAttack() override;
    void Diactivate() override;
    void PauseAttack() override;
    void OnResetAttack() override;

    void RetunToPool(engine::Ptr<SpeakerDamageWave> wave);
    // One wave at the spell's position.
    void SingleShot();

    bool IsActive() const { return _activate; }
    const std::vector<engine::Ptr<SpeakerDamageWave>>& WavesPool() const { return _wavesPool; }
    const SpeakerWaveSettings& Settings() const { return _setting; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("_originDamageWave", _originDamageWave);
        v("_waveCount", _waveCount);
        v("_waveDelay", _waveDelay);
        v("_rechargeDuration", _rechargeDuration);
        v("_setting", _setting);
    }

private:
    engine::Routine StartLater();
    engine::Routine Volley();
    engine::Ptr<SpeakerDamageWave> TakeWave();
    void Send(SpeakerDamageWave& wave, const engine::Vector3& local);

    engine::Ptr<SpeakerDamageWave> _originDamageWave;
    int _waveCount = 3;
    float _waveDelay = 0.3f;
    float _rechargeDuration = 2;
    SpeakerWaveSettings _setting;
    std::vector<engine::Ptr<SpeakerDamageWave>> _wavesPool;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::MainHero
