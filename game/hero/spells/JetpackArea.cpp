/*
 * Keeps a list of the enemies inside a zone around the hero and damages them in a repeating pass.
 * Activate starts Open, which waits, begins to accept contacts, collects whoever already stands
 * inside and then starts Hit. From then on the trigger callbacks add and remove enemies while Hit
 * walks the same list. Diactivate reverses this: contacts are ignored again, the coroutines stop,
 * the list is emptied and the disc shrinks.
 */
#include "game/hero/spells/JetpackArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

namespace {

// Looks only at the collider's own object, so a collider on a child of the enemy yields null, as
// does a null collider.
engine::Ptr<Characters::Enemy> EnemyOf(const engine::Ptr<engine::Collider>& other) {
    return other ? other->gameObject().GetComponent<Characters::Enemy>() : nullptr;
}

}  // namespace

void JetpackArea::HideDisc() {
    if (engine::GameObject* disc = _visibleArea.get()) disc->transform().SetLocalScale(engine::Vec3::zero);
}

void JetpackArea::Start() {
    HideDisc();
}

void JetpackArea::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    HideDisc();
    _ignoreCollision = true;
}

// The area copies the manager's position every frame; without a manager it stays where it is.
void JetpackArea::Update() {
    if (const AdditionalSpellManager* manager = spellManager.get())
        transform().SetPosition(manager->transform().position());
}

void JetpackArea::ApllyRadius() {
    if (engine::GameObject* disc = _visibleArea.get()) {
        engine::Transform& t = disc->transform();
        // The scale spans the diameter: a radius of 2 gives 4 on x and z.
        t.SetLocalScale({2 * _areaRadius, t.localScale().y, 2 * _areaRadius});
    }
}

void JetpackArea::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    // A closing disc stops where it is, and its end no longer puts the effect out.
    if (engine::GameObject* disc = _visibleArea.get()) engine::KillTweens(disc->transform());
    if (_fx) _fx->Play();
    if (gameObject().activeInHierarchy()) StartCoroutine(Open());
}

engine::Routine JetpackArea::Open() {
    co_await engine::WaitForSeconds{delayBeforeStartAttack};
    // Contacts are accepted before the overlap query, so none falls between the two; an enemy
    // reported by both is kept once by the search below.
    _ignoreCollision = false;
    // Enemies already standing in the zone came in while it ignored contacts: they count as inside.
    if (_areaRadius > 0)
        for (const engine::Ptr<engine::Collider>& c : engine::Physics::OverlapSphere(transform().position(), _areaRadius))
            if (const engine::Ptr<Characters::Enemy> enemy = EnemyOf(c))
                if (std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) _enemies.push_back(enemy);
    // Enemies found by the query have taken no damage yet; the first pass of Hit, which comes
    // before any wait, deals it.
    StartCoroutine(Hit());
    if (engine::GameObject* disc = _visibleArea.get()) {
        engine::Transform& t = disc->transform();
        engine::KillTweens(t);
        engine::TweenScale(t, {2 * _areaRadius, t.localScale().y, 2 * _areaRadius}, kOpenTime)
            .SetEase(engine::Ease::Linear);
    }
}

engine::Routine JetpackArea::Hit() {
    while (_activate) {
        // By index: a felled enemy's death may reach back into this list.
        for (std::size_t i = 0; i < _enemies.size(); ++i) {
            // The handle is copied, not referenced, because TakeDamage may change the list under
            // it.
            const engine::Ptr<Characters::Enemy> enemy = _enemies[i];
            if (enemy && !enemy->IsNeutralize()) enemy->TakeDamage(_damage);
        }
        // A zero cooldown still waits a frame between hits.
        if (_cooldown > 0)
            co_await Quarn::Utils::Yielders::Get(_cooldown);
        else
            co_await engine::NextFrame{};
    }
}

// The entry hit is independent of Hit's rhythm: with a cooldown of 1, an enemy entering 0.9 s
// after a pass is hurt at once and again 0.1 s later. One already listed gets no second entry hit.
void JetpackArea::Enter(const engine::Ptr<Characters::Enemy>& enemy) {
    if (!enemy || std::find(_enemies.begin(), _enemies.end(), enemy) != _enemies.end()) return;
    _enemies.push_back(enemy);
    if (!enemy->IsNeutralize()) enemy->TakeDamage(_damage);
}

void JetpackArea::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (_ignoreCollision) return;
    Enter(EnemyOf(other));
}

void JetpackArea::OnTriggerExit(engine::Ptr<engine::Collider> other) {
    if (_ignoreCollision) return;
    if (const engine::Ptr<Characters::Enemy> enemy = EnemyOf(other)) std::erase(_enemies, enemy);
}

void JetpackArea::Diactivate() {
    if (!_activate) return;
    _ignoreCollision = true;
    _activate = false;
    // Stops Open as well, so a zone closed during its start delay doesn't open afterwards.
    StopAllCoroutines();
    // Exits go unseen while closed: whoever is inside at the next opening is found afresh.
    _enemies.clear();
    if (engine::GameObject* disc = _visibleArea.get()) {
        engine::Transform& t = disc->transform();
        engine::KillTweens(t);
        engine::TweenScale(t, 0.0f, kOpenTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([fx = _fx] {
                // The callback holds its own handle to the effect and checks it, since the effect
                // may be gone when the shrinking ends half a second later.
                if (engine::ParticleSystem* p = fx.get()) p->Stop();
            });
    } else if (_fx) {
        _fx->Stop();
    }
}

void JetpackArea::OnZoneComplated() {
    // Stops the coroutines even when the spell is already inactive, where Diactivate returns
    // early.
    StopAllCoroutines();
    Diactivate();
}

}  // namespace Gorvane::Unit::MainHero
