/*
 * Switches the obstacle's damage and its flame particles together, through OnShow and OnHide.
 * Unless the flow is constant, a coroutine started in Start alternates the two for as long as it
 * runs.
 */
#include "game/level/hazards/FirePipe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Level::Obstacles {

void FirePipe::Start() {
    ADamageObstacle::Start();
    // A pipe that does not start burning is off until its first flame.
    if (_playOnAwake)
        OnShow();
    else
        OnHide();
    if (!_constantFlow) StartCoroutine(Flow());
}

engine::Routine FirePipe::Flow() {
    while (true) {
        // The wait comes before the first switch, so a pipe that starts off, with both times at 2,
        // first burns at 4.
        co_await Quarn::Utils::Yielders::Get(_flowDuration);
        OnHide();
        co_await Quarn::Utils::Yielders::Get(_delay);
        OnShow();
    }
}

void FirePipe::OnShow() {
    ADamageObstacle::OnShow();
    if (_fx) _fx->Play();
}

void FirePipe::OnHide() {
    ADamageObstacle::OnHide();
    if (_fx) _fx->Stop();
}

void FirePipe::VisibleFlowScale() {
    const auto& volume = DamageCollider();
    if (!_fx || !volume || _fx->main().startSpeed == 0) return;
    const float length = volume->transform().lossyScale().z;
    // A length of 6 at a start speed of 3 gives a lifetime of 6 / 3 * 2 = 4. The test above keeps
    // a speed of 0 out of the division.
    _fx->main().startLifetime = length / _fx->main().startSpeed * 2;
}

}  // namespace Gorvane::Level::Obstacles
