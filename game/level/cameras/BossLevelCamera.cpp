/*
 * Plays a timed camera intro once from Start, and again for any later call of SwitchCamera. Start
 * fetches the look point before the coroutine begins, because SetBlend reaches the camera brain
 * through it. Each blend is set before the boss camera object is toggled, so that the switch finds
 * its own time and curve in place.
 */
#include "game/level/cameras/BossLevelCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraRig.h"
#include "engine/routine/Routine.h"
#include "game/level/cameras/LookPoint.h"
#include "game/ui/UIEventServices.h"

void BossLevelCamera::OnEnable() {
    SetBossCameraActive(false);
}

void BossLevelCamera::Start() {
    _lookPoint = LookPoint::Instance();
    SwitchCamera();
}

void BossLevelCamera::SwitchCamera() {
    Gorvane::UI::UIEventServices::CallOnShowBoss(true);
    StartCoroutine(Intro());
}

engine::Routine BossLevelCamera::Intro() {
    // With the default fields the boss camera comes on at 1 s, goes off at 2 s, and the UI is
    // released at 2.5 s.
    co_await engine::WaitForSeconds(_delayOnEnableBossCamera);
    SetBlend(_toBossSpeed, _toBossCurve);
    SetBossCameraActive(true);
    co_await engine::WaitForSeconds(_durationOnBoss);
    SetBlend(_returnPlayerSpeed, _returnPlayerCurve);
    SetBossCameraActive(false);
    // The blend time doubles as the wait, so the UI hears of the end once the return blend has had
    // its time.
    co_await engine::WaitForSeconds(_returnPlayerSpeed);
    Gorvane::UI::UIEventServices::CallOnShowBoss(false);
}

void BossLevelCamera::SetBlend(float time, const engine::AnimationCurve& curve) {
    // Without the level's look point the cameras still switch (with the brain's own blend) and the
    // intro still ends, so the UI comes back.
    const engine::Ptr<engine::CameraBrain> brain = _lookPoint ? _lookPoint->CameraBrain() : nullptr;
    if (!brain) {
        engine::Debug::LogWarning("BossLevelCamera on '{0}': no look point with a camera brain", name());
        return;
    }
    brain->SetDefaultBlend(engine::CameraBlendDefinition::Custom(time, curve));
}

void BossLevelCamera::SetBossCameraActive(bool active) {
    if (_bossCamera) _bossCamera->gameObject().SetActive(active);
}
