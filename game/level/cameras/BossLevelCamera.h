#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Routine;
class VirtualCamera;
}  // namespace engine

class LookPoint;

// A boss level's intro: the rig blends to the boss camera, holds, and blends back, while the UI keeps
// its widgets hidden.
class BossLevelCamera : public engine::Behaviour {
public:
    void SwitchCamera();

    void OnEnable() override;
    void Start() override;

    template <class V>
    void Fields(V& v) {
        v("_bossCamera", _bossCamera);
        v("_delayOnEnableBossCamera", _delayOnEnableBossCamera);
        v("_durationOnBoss", _durationOnBoss);
        v("_startCameraDistanceValue", _startCameraDistanceValue);
        v("_onGameCameraDistanceValue", _onGameCameraDistanceValue);
        v("_toBossSpeed", _toBossSpeed);
        v("_toBossCurve", _toBossCurve);
        v("_returnPlayerSpeed", _returnPlayerSpeed);
        v("_returnPlayerCurve", _returnPlayerCurve);
    }

private:
    engine::Routine Intro();
    void SetBlend(float time, const engine::AnimationCurve& curve);
    void SetBossCameraActive(bool active);

    engine::Ptr<engine::VirtualCamera> _bossCamera;
    float _delayOnEnableBossCamera = 1;
    float _durationOnBoss = 1;
    float _startCameraDistanceValue = 35;   // read by nothing
    float _onGameCameraDistanceValue = 70;  // read by nothing
    float _toBossSpeed = 1;
    engine::AnimationCurve _toBossCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _returnPlayerSpeed = 0.5f;
    engine::AnimationCurve _returnPlayerCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ptr<LookPoint> _lookPoint;
};
