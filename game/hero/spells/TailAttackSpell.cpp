/*
 * Repeats a strike for as long as the spell is active: Strike places and shows the tails one after
 * another, each tail reports back through OnCompleted, and the last report starts Cooldown, which
 * starts the next Strike. The first strike creates the tails and later ones move the same tails to
 * new spots. CountDone joins both kinds of outcome, a tail that has sunk and a tail that found no
 * ground, so one blocked tail cannot hold up the cycle.
 */
#include "game/hero/spells/TailAttackSpell.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/AttackFieldOfView.h"
#include "game/hero/spells/DamageTail.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

void TailAttackSpell::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    if (_attackFieldOfView)
        _attackFieldOfView->Init(_spawnTailsRadius);
    else
        engine::Debug::LogWarning("TailAttackSpell '{}': no attack cone, the tails find no ground", name());
}

void TailAttackSpell::Update() {
    const AdditionalSpellManager* manager = spellManager.get();
    if (!manager) return;
    // The spell follows the position of the manager's parent, and without a manager or a parent it
    // stays where it is. Only the yaw goes to the cone, so a tilt of that parent does not tip it.
    const engine::Transform* root = manager->transform().parentRaw();
    if (!root) return;
    transform().SetPosition(root->position());
    // The cone looks where the hero looks, so the tails come up in front of it.
    if (FieldOfView::AttackFieldOfView* cone = _attackFieldOfView.get())
        cone->transform().SetRotation(engine::Euler(0, root->eulerAngles().y, 0));
}

void TailAttackSpell::Activate(engine::Ptr<Characters::Enemy> enemy) {
    // Stored even when the spell is already active, so tails shown from now on turn to the newest
    // enemy without restarting the cycle.
    _tempEnemy = enemy;
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedStart());
}

void TailAttackSpell::Diactivate() {
    if (!_activate) return;
    _activate = false;
    StopAllCoroutines();
}

// Strikes at once, without the starting delay that Activate waits for.
void TailAttackSpell::LaunchAttack() {
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(Strike());
}

void TailAttackSpell::StopAttack() {
    _activate = false;
    StopAllCoroutines();
}

engine::Routine TailAttackSpell::DelayedStart() {
    co_await engine::WaitForSeconds{delayBeforeStartAttack};
    StartCoroutine(Strike());
}

engine::Ptr<engine::Transform> TailAttackSpell::EnemyTransform() const {
    const Characters::Enemy* enemy = _tempEnemy.get();
    return enemy ? engine::Ptr<engine::Transform>(&enemy->transform()) : nullptr;
}

bool TailAttackSpell::TakePoint(engine::Vector3& point) const {
    const FieldOfView::AttackFieldOfView* cone = _attackFieldOfView.get();
    if (!cone) return false;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 coneAt = cone->transform().position();
    const float r = _spawnTailsRadius;
    for (int draw = 0; draw < kMaxPointDraws; ++draw) {
        // Draws from a square at ground height 0. With a radius of 5 around the origin, x and z
        // each run from -5 to 5; the corner (5, 5) is about 7.07 away and is dropped by a cone
        // radius of 5.
        const engine::Vector3 p{engine::Random::Range(at.x - r, at.x + r), 0, engine::Random::Range(at.z - r, at.z + r)};
        // The cone's test has no reach of its own: the square's corners lie past its radius.
        const engine::Vector3 flat{p.x - coneAt.x, 0, p.z - coneAt.z};
        if (glm::length(flat) > cone->ViewRadius()) continue;
        if (cone->CheckPoint(p)) {
            point = p;
            return true;
        }
    }
    // `point` is left untouched on failure, so callers must look at the result before using it.
    return false;
}

void TailAttackSpell::CountDone() {
    ++_activeTailsCount;
    // The equality holds once per strike, at the last tail. With three tails of which one finds no
    // ground, that one counts at once and the other two count as they sink; the third count starts
    // the cooldown.
    if (_activeTailsCount == _strikeTailsCount && gameObject().activeInHierarchy()) StartCoroutine(Cooldown());
}

void TailAttackSpell::OnCompleted() {
    // A tail that sinks after the spell was stopped must not start a new cooldown.
    if (_activate) CountDone();
}

engine::Routine TailAttackSpell::Strike() {
    if (!_activate) co_return;
    _activeTailsCount = 0;
    if (_tails.empty()) {
        if (!_originTail) {
            engine::Debug::LogWarning("TailAttackSpell '{}': no tail template", name());
            co_return;
        }
        // Set before the first tail appears, because tails can be counted while later ones are
        // still being placed. A negative setting becomes 0.
        _strikeTailsCount = std::max(_tailsCount, 0);
        for (int i = 0; i < _tailsCount; ++i) {
            engine::Vector3 point;
            const bool found = TakePoint(point);
            const engine::Ptr<DamageTail> tail = engine::Instantiate(
                _originTail, found ? point : transform().position(), engine::kIdentity, nullptr);
            if (!tail) {
                CountDone();
                continue;
            }
            tail->transform().SetLocalScale(engine::Vector3(_scaleTail));
            tail->Init(engine::Ptr<TailAttackSpell>(this));
            // Kept even if it found no ground this time, so the next strike can use it.
            _tails.push_back(tail);
            if (found) {
                tail->SetLookTarget(EnemyTransform());
                tail->Show();
            } else {
                // No ground in sight: this tail sits the strike out.
                CountDone();
            }
            co_await Yielders::Get(_delayBetweenShowTails);
        }
    } else {
        // Later strikes go by the tails that exist, not by _tailsCount; scale and Init were
        // settled at creation and are not repeated.
        _strikeTailsCount = static_cast<int>(_tails.size());
        for (std::size_t i = 0; i < _tails.size(); ++i) {
            DamageTail* tail = _tails[i].get();
            engine::Vector3 point;
            if (!tail || !TakePoint(point)) {
                CountDone();
                continue;
            }
            tail->transform().SetPosition(point);
            tail->SetLookTarget(EnemyTransform());
            tail->Show();
            co_await Yielders::Get(kLaterShowDelay);
        }
    }
    // With no tails CountDone is never called, so the cooldown has to be started here to keep the
    // cycle going.
    if (_strikeTailsCount == 0) StartCoroutine(Cooldown());
}

engine::Routine TailAttackSpell::Cooldown() {
    co_await Yielders::Get(_cooldown);
    StartCoroutine(Strike());
}

}  // namespace Gorvane::Unit::MainHero
