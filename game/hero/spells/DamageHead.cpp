/*
 * Shows the spiral's skull, animates its scale and turns its contacts into damage. The spell must
 * be passed to Init first: without it the skull stays at plain size and hurts nobody.
 */
#include "game/hero/spells/DamageHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/SpiralDamage.h"

namespace Gorvane::Unit::MainHero {

void DamageHead::Init(engine::Ptr<SpiralDamage> spiral) {
    _spiral = spiral;
    // A copy taken once: a later change of the spell's damage counts only after another Init.
    if (const SpiralDamage* s = spiral.get()) _damage = s->Damage();
}

void DamageHead::Show(bool show) {
    if (engine::GameObject* model = _model.get()) model->SetActive(show);
    // A scale tween still running would compete with the new one.
    engine::KillTweens(transform());
    if (!show) return;
    // Growth starts from 1 again, however the last show or reset ended.
    transform().SetLocalScale({1, 1, 1});
    const SpiralDamage* spiral = _spiral.get();
    engine::TweenScale(transform(), spiral ? spiral->SkullScale() : 1.0f, kShowTime);
}

void DamageHead::ResetScale() {
    engine::TweenScale(transform(), 1.0f, kResetTime);
}

bool DamageHead::IsShown() const {
    const engine::GameObject* model = _model.get();
    return model && model->activeSelf();
}

void DamageHead::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    const SpiralDamage* spiral = _spiral.get();
    if (!other || !spiral || (!spiral->IsLaunch() && !spiral->IsReturn())) return;
    const engine::Ptr<Characters::Enemy> enemy = other->gameObject().GetComponent<Characters::Enemy>();
    if (Characters::Enemy* e = enemy.get(); e && !e->IsNeutralize()) e->TakeDamage(_damage);
}

}  // namespace Gorvane::Unit::MainHero
