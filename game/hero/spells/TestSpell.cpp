/*
 * Fires bullets from one looping coroutine that Activate starts and Diactivate stops, with
 * _activate keeping a second loop from starting beside the first.
 */
#include "game/hero/spells/TestSpell.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/PlayerBullet.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

void TestSpell::Activate(engine::Ptr<Characters::Enemy> enemy) {
    // A call while the spell is active is ignored, so the loop keeps the enemy it was started
    // with.
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(Shot(enemy));
}

void TestSpell::Diactivate() {
    if (!_activate) return;
    _activate = false;
    StopAllCoroutines();
}

engine::Routine TestSpell::Shot(engine::Ptr<Characters::Enemy> enemy) {
    while (_activate) {
        if (!bullet) {
            engine::Debug::LogWarning("TestSpell '{}': no bullet template", name());
            co_return;
        }
        // Looked up anew for each shot: once the enemy is gone the loop idles from period to
        // period without firing.
        const Characters::Enemy* target = enemy.get();
        if (target) {
            const engine::Ptr<PlayerBullet> shot = engine::Instantiate(bullet, engine::Ptr<engine::Transform>(&transform()));
            if (shot) {
                // Created under the spell to start at its place, then detached so that it does not
                // move with the hero.
                shot->transform().SetParent(nullptr, true);
                shot->SetTarget(engine::Ptr<engine::Transform>(&target->transform()));
            }
        }
        co_await Quarn::Utils::Yielders::Get(kShotPeriod);
    }
}

}  // namespace Gorvane::Unit::MainHero
