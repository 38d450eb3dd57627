/*
 * Directs a set of guns that find the spell rather than the other way round. The spell announces
 * itself, listening guns answer with AddMinigun and take over its settings, and from then on each
 * call here is passed to every gun still alive. The guns time their own shots; the spell
 * separately tells the hands when firing starts and ends.
 */
#include "game/hero/spells/MinigunSpell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/hero/MinigunAttack.h"
#include "game/hero/spells/MinigunPart.h"
#include "game/services/Services.h"

namespace Gorvane::Unit::MainHero {

void MinigunSpell::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
}

void MinigunSpell::Start() {
    ::Services::CallOnMinigunInit(engine::Ptr<MinigunSpell>(this));
}

// Announcements repeat at Start and at each activation, so the same gun joins again and again; the
// search keeps it listed once.
void MinigunSpell::AddMinigun(engine::Ptr<MinigunPart> gun) {
    if (gun && std::find(_miniguns.begin(), _miniguns.end(), gun) == _miniguns.end()) _miniguns.push_back(gun);
}

template <class F>
void MinigunSpell::ForEachGun(F&& f) {
    // Goes by index, so the walk stays valid if a gun joins during a call; guns that are gone are
    // skipped.
    for (std::size_t i = 0; i < _miniguns.size(); ++i)
        if (MinigunPart* gun = _miniguns[i].get()) f(*gun);
}

void MinigunSpell::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    // Guns that were switched on after this spell started hear it now and join.
    ::Services::CallOnMinigunInit(engine::Ptr<MinigunSpell>(this));
    // Must follow the announcement, so that a newly joined gun has its bullet and settings before
    // it attacks.
    ForEachGun([](MinigunPart& gun) {
        // A gun stays listed after being disabled, hence the check.
        if (gun.isActiveAndEnabled()) gun.Attack();
    });
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedStart());
}

engine::Routine MinigunSpell::DelayedStart() {
    co_await engine::WaitForSeconds{delayBeforeStartAttack};
    ::Services::CallOnActionHand(MinigunAttack::StartAttack);
}

void MinigunSpell::Diactivate() {
    if (!_activate) return;
    ForEachGun([](MinigunPart& gun) { gun.Diactivate(); });
    _activate = false;
    // Stopped before the guns spoke: the hands must not announce a start that never comes.
    StopAllCoroutines();
    ::Services::CallOnActionHand(MinigunAttack::EndAttack);
}

// _activate stays set, so the spell still counts as running and Diactivate can end it during a
// pause.
void MinigunSpell::PauseAttack() {
    ForEachGun([](MinigunPart& gun) { gun.OnPause(); });
    ::Services::CallOnActionHand(MinigunAttack::EndAttack);
}

// Guns resume without their start delay, so the hands are told at once too.
void MinigunSpell::OnResetAttack() {
    ForEachGun([](MinigunPart& gun) { gun.ResetPause(); });
    ::Services::CallOnActionHand(MinigunAttack::StartAttack);
}

}  // namespace Gorvane::Unit::MainHero
