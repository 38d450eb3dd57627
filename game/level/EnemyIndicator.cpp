/*
 * Drives a spawn marker through a chain: Show fades it in, the end of that fade starts Stay, and
 * Stay waits and calls Hide, which fades it out and returns it to the canvas.
 */
#include "game/level/EnemyIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/level/WorldCanvas.h"

namespace Gorvane::Level {

void EnemyIndicator::Show(engine::Ptr<engine::Transform> enemyTransform, float fillingTime, float waitingTime,
                          float hiddingTime) {
    if (enemyTransform) {
        const engine::Vector3 at = enemyTransform->position();
        // The marker lies in the canvas plane, so world z becomes local y: an enemy at (3, 0, 7)
        // puts it at (3, 7, 0).
        transform().SetLocalPosition(engine::Vector3(at.x, at.z, 0));
    }
    // A marker taken back while it still fades out from its last enemy starts over.
    _fade.Kill();
    // A Stay left over from the last use would hide the marker too early.
    StopAllCoroutines();
    if (!_image) return;
    const engine::Ptr<EnemyIndicator> self(this);
    _fade = engine::TweenFade(*_image, 1, fillingTime).OnComplete([self, waitingTime, hiddingTime] {
        // A coroutine needs an active object, and the marker may be gone or switched off by now.
        if (self && self->gameObject().activeInHierarchy())
            self->StartCoroutine(self->Stay(waitingTime, hiddingTime));
    });
}

void EnemyIndicator::Hide(float hiddingTime) {
    _fade.Kill();
    if (_image) _fade = engine::TweenFade(*_image, 0, hiddingTime);
    if (_worldCanvas) _worldCanvas->ReturnIndicator(this);
}

engine::Routine EnemyIndicator::Stay(float waitingTime, float hiddingTime) {
    co_await engine::WaitForSeconds{waitingTime};
    Hide(hiddingTime);
}

}  // namespace Gorvane::Level
