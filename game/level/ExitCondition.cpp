/*
 * Ends the level when the hero enters the lift: the camera stops following, the platform starts to
 * rise with the hero attached, the hero is put in its winning state, and the level manager is
 * told. The win is reported at once, without waiting for the ride to finish.
 */
#include "game/level/ExitCondition.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/PlayerHero.h"
#include "game/level/LevelManager.h"
#include "game/level/cameras/LookPoint.h"

namespace Gorvane::Level {

void ExitCondition::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (!other) return;
    const auto hero = other->GetComponent<Unit::MainHero::PlayerHero>();
    if (!hero) return;
    if (_used) {
        engine::Debug::Log(
            "ExitCondition '{}': the lift has already carried the hero; entered again, ignored", name());
        return;
    }
    // Set before the calls below, so another entry cannot win twice.
    _used = true;
    if (const auto look = LookPoint::Instance()) look->StopFollow();
    if (_liftPlatform) {
        engine::Transform& platform = _liftPlatform->transform();
        auto move = engine::TweenLocalMoveY(platform, _endYValue, _moveDuration);
        if (_easeMove.length() > 0) move.SetEase(_easeMove);
        // As a child of the platform, the hero is carried by the platform's tween and needs none
        // of its own.
        hero->transform().SetParent(engine::Ptr<engine::Transform>(&platform));
    }
    hero->StopAttackEnemy();
    hero->GameWin();
    const engine::Ptr<LevelManager> manager = _levelManager ? _levelManager : LevelManager::Instance();
    if (manager)
        manager->OnLevelEnd();
    else
        engine::Debug::LogError("ExitCondition '{}': no level manager to win the level", name());
}

}  // namespace Gorvane::Level
