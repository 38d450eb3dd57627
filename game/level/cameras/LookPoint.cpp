#include "game/level/cameras/LookPoint.h"

#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/routine/Routine.h"
#include "game/level/audio/AudioManager.h"
#include "game/services/Services.h"
#include "game/ui/UIEventServices.h"

using Gorvane::UI::UIEventServices;

void LookPoint::Awake() {
    s_instance = engine::Ptr<LookPoint>(this);
}

void LookPoint::OnEnable() {
    UIEventServices::OnStartLevel += engine::Delegate<void()>(this, &LookPoint::SetDistance);
    Services::OnTakeDamage += engine::Delegate<void()>(this, &LookPoint::ShakeCamera);
    // The level opens close to the hero and pulls back at the first move.
    SetFramingDistance(_startCameraDistanceValue);
    m_noiseComp = _virtualCamera ? _virtualCamera->noise() : engine::Ptr<engine::CameraNoise>();
    if (!m_noiseComp) engine::Debug::LogError("No MultiChannelPerlin on the virtual camera.");
}

void LookPoint::OnDisable() {
    UIEventServices::OnStartLevel -= engine::Delegate<void()>(this, &LookPoint::SetDistance);
    Services::OnTakeDamage -= engine::Delegate<void()>(this, &LookPoint::ShakeCamera);
    // The shake's timer stops with this object: silence the noise now rather than shake for good.
    if (_shake.IsRunning() && m_noiseComp) {
        m_noiseComp->SetAmplitudeGain(0);
        m_noiseComp->SetFrequencyGain(0);
    }
}

void LookPoint::SetFramingDistance(float distance) {
    if (!_virtualCamera) return;
    if (auto* framing = _virtualCamera->GetBody<engine::FramingTransposer>())
        framing->cameraDistance = distance;
}

void LookPoint::SetDistance() {
    SetFramingDistance(_onGameCameraDistanceValue);
}

void LookPoint::ShakeCamera() {
    if (!_audioManager) _audioManager = Gorvane::AudioManager::Instance();
    if (_audioManager && _audioManager->HapticOn()) engine::Haptics::Play(engine::HapticKind::Failure);
    if (!m_noiseComp) return;
    m_noiseComp->SetAmplitudeGain(_noiseAmplitudeGain);
    m_noiseComp->SetFrequencyGain(_noiseFrequencyGain);
    // One timer for every shake: a later damage extends the shake instead of being cut short by the
    // end of an earlier one.
    StopCoroutine(_shake);
    _shake = StartCoroutine(StopShake());
}

engine::Routine LookPoint::StopShake() {
    co_await engine::WaitForSeconds(_shakeDuration);
    if (!m_noiseComp) co_return;
    m_noiseComp->SetAmplitudeGain(0);
    m_noiseComp->SetFrequencyGain(0);
}

void LookPoint::StopFollow() {
    if (!_virtualCamera) return;
    _virtualCamera->SetFollow(nullptr);
    _virtualCamera->SetLookAt(nullptr);
}

void LookPoint::SetSpeed(float value, const engine::AnimationCurve& curve) {
    if (_cameraBrain) _cameraBrain->SetDefaultBlend(engine::CameraBlendDefinition::Custom(value, curve));
}

engine::Vector3 LookPoint::GetRotate() const {
    return transform().eulerAngles();
}
