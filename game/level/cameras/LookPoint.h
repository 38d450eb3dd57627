#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"

namespace engine {
class AnimationCurve;
class Camera;
class CameraBrain;
class CameraNoise;
class Routine;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Gorvane {
class AudioManager;
}  // namespace Gorvane

// The level's follow camera: opens close to the hero, pulls back to the play distance at the first
// move, shakes (with a haptic pulse) when the hero is hurt and stops following at the exit lift.
class LookPoint : public engine::Behaviour {
public:
    // The last look point made; the next level's replaces it.
    static engine::Ptr<LookPoint> Instance() { return s_instance; }

    engine::Ptr<engine::Camera> HintCamera() const { return _hintCamera; }
    engine::Ptr<engine::Camera> DefaultsCamera() const { return _defaultCamera; }
    engine::Ptr<engine::Transform> ZoomPoint() const { return _zoomPoint; }
    engine::Ptr<engine::VirtualCamera> VirtualCamera() const { return _virtualCamera; }
    engine::Ptr<engine::CameraBrain> CameraBrain() const { return _cameraBrain; }

    // The framing distance of play; the play state sets it from the remote configuration.
    float OnGameDistanceValue() const { return _onGameCameraDistanceValue; }
    void SetOnGameDistanceValue(float value) { _onGameCameraDistanceValue = value; }

    void SetDistance();
    void ShakeCamera();
    void StopFollow();
    void SetSpeed(float value, const engine::AnimationCurve& curve);
    void SetNewDistanceValue(float /*start*/, float /*game*/) {}
    // The look point's own rotation, Euler angles in degrees (0-360).
    engine::Vector3 GetRotate() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_virtualCamera", _virtualCamera);
        v("_cameraBrain", _cameraBrain);
        v("_hintCamera", _hintCamera);
        v("_defaultCamera", _defaultCamera);
        v("_startCameraDistanceValue", _startCameraDistanceValue);
        v("_onGameCameraDistanceValue", _onGameCameraDistanceValue);
        v("_onAttackCameraDistanceValue", _onAttackCameraDistanceValue);
        v("_zoomPoint", _zoomPoint);
        v("_noiseAmplitudeGain", _noiseAmplitudeGain);
        v("_noiseFrequencyGain", _noiseFrequencyGain);
        v("_shakeDuration", _shakeDuration);
    }

private:
    void SetFramingDistance(float distance);
    engine::Routine StopShake();

    static inline engine::Ptr<LookPoint> s_instance;

    engine::Ptr<engine::VirtualCamera> _virtualCamera;
    engine::Ptr<engine::CameraBrain> _cameraBrain;
    engine::Ptr<engine::Camera> _hintCamera;
    engine::Ptr<engine::Camera> _defaultCamera;
    float _startCameraDistanceValue = 35;
    float _onGameCameraDistanceValue = 70;
    float _onAttackCameraDistanceValue = 97;  // kept for the attack phase; nothing applies it
    engine::Ptr<engine::Transform> _zoomPoint;
    float _noiseAmplitudeGain = 1;
    float _noiseFrequencyGain = 1;
    float _shakeDuration = 0.25f;
    engine::Ptr<Gorvane::AudioManager> _audioManager;
    engine::Ptr<engine::CameraNoise> m_noiseComp;
    engine::RoutineHandle _shake;
};
