/*
 * Fires volleys of pooled waves in a loop. Activate waits for the start delay and then runs
 * Volley, which takes waves through TakeWave, launches them through Send, and starts itself again
 * after the recharge. Waves come back through RetunToPool, which makes them free for TakeWave.
 */
#include "game/hero/spells/SpeakerWave.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/spells/SpeakerDamageWave.h"

namespace Gorvane::Unit::MainHero {

void SpeakerWave::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(StartLater());
}

engine::Routine SpeakerWave::StartLater() {
    co_await engine::WaitForSeconds(delayBeforeStartAttack);
    StartCoroutine(Volley());
}

engine::Routine SpeakerWave::Volley() {
    // With the defaults, waves leave at 0, 0.3 and 0.6 seconds; the last delay and the 2 second
    // recharge put the next volley at 2.9.
    for (int i = 0; i < _waveCount; ++i) {
        if (const engine::Ptr<SpeakerDamageWave> wave = TakeWave()) Send(*wave, kWaveStart);
        co_await engine::WaitForSeconds(_waveDelay);
    }
    if (!_activate) co_return;
    co_await engine::WaitForSeconds(_rechargeDuration);
    StartCoroutine(Volley());
}

engine::Ptr<SpeakerDamageWave> SpeakerWave::TakeWave() {
    // A wave is free when it is not on scene; a new one is created only if the whole pool is busy.
    for (auto it = _wavesPool.rbegin(); it != _wavesPool.rend(); ++it)
        if (*it && !(*it)->OnScene()) return *it;
    if (!_originDamageWave) {
        engine::Debug::LogWarning("SpeakerWave '{}': no wave template, the speaker stays silent", name());
        return {};
    }
    const engine::Ptr<SpeakerDamageWave> wave =
        engine::Instantiate(_originDamageWave, engine::Ptr<engine::Transform>(&transform()));
    if (!wave) return {};
    wave->Init(_setting, engine::Ptr<SpeakerWave>(this));
    wave->gameObject().SetActive(false);
    _wavesPool.push_back(wave);
    return wave;
}

void SpeakerWave::Send(SpeakerDamageWave& wave, const engine::Vector3& local) {
    wave.gameObject().SetActive(true);
    wave.transform().SetParent(engine::Ptr<engine::Transform>(&transform()), false);
    wave.transform().SetLocalPosition(local);
    wave.transform().SetLocalRotation({1, 0, 0, 0});
    // Parenting first gave the wave the speaker's place and facing; detaching with the world pose
    // kept lets it fly on without following the speaker. Activate comes last because it reads that
    // pose and needs an active object to start its return routine.
    wave.transform().SetParent(nullptr, true);
    wave.Activate();
}

void SpeakerWave::RetunToPool(engine::Ptr<SpeakerDamageWave> wave) {
    if (SpeakerDamageWave* w = wave.get()) {
        w->gameObject().SetActive(false);
        w->SetOnScene(false);
    }
}

void SpeakerWave::SingleShot() {
    if (const engine::Ptr<SpeakerDamageWave> wave = TakeWave()) Send(*wave, {0, 0, 0});
}

void SpeakerWave::Diactivate() {
    if (!_activate) return;
    _activate = false;
    StopAllCoroutines();
}

void SpeakerWave::FakeAttack() {
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(Volley());
}

void SpeakerWave::PauseAttack() {
    // _activate stays as it was, so a paused spell ignores Activate; OnResetAttack resumes with a
    // volley at once, without the start delay.
    StopAllCoroutines();
}

void SpeakerWave::OnResetAttack() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Volley());
}

}  // namespace Gorvane::Unit::MainHero
