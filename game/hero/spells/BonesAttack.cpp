/*
 * Fires fans of pooled bones for as long as the spell is active. Activate starts a delayed first
 * volley; a volley then waits out its cooldown and starts the next, so the fight is one chain of
 * coroutines that Diactivate or OnZoneComplated cuts. The bones tell through OnScene whether they
 * are flying, which is how TakeBone finds a free one without being handed it back.
 */
#include "game/hero/spells/BonesAttack.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/BonesAttackEvents.h"
#include "game/hero/spells/DamageBone.h"
#include "toolkit/events/LESAggregator.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero {

using Quarn::Utils::Yielders;

void BonesAttack::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
}

void BonesAttack::Update() {
    const AdditionalSpellManager* manager = spellManager.get();
    if (!manager) return;
    // Only the position is written, 1 above the root; the facing stays as the last volley set it.
    if (const engine::Transform* root = manager->transform().parentRaw())
        transform().SetPosition(root->position() + engine::Vector3{0, 1, 0});
}

void BonesAttack::Activate(engine::Ptr<Characters::Enemy> enemy) {
    const Characters::Enemy* target = enemy.get();
    _target = target ? engine::Ptr<engine::Transform>(&target->transform()) : nullptr;
    // A call while already active still changes the target above, so the running chain turns to it
    // at its next volley and no second chain starts.
    if (_activate) return;
    _activate = true;
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedStart());
}

void BonesAttack::Diactivate() {
    StopAllCoroutines();
    _activate = false;
}

void BonesAttack::OnZoneComplated() {
    StopAllCoroutines();
    _activate = false;
}

float BonesAttack::StepAngle(int attackCount) const {
    if (_missleCount <= 0) return 0;
    // With 60 degrees and 4 bones the step is 15: even volleys go 0, -15, -30, -45 and odd ones 0,
    // 15, 30, 45, one step short of the full angle.
    return (attackCount % 2 != 0 ? _angle : -_angle) / static_cast<float>(_missleCount);
}

engine::Routine BonesAttack::DelayedStart() {
    co_await engine::WaitForSeconds{delayBeforeStartAttack};
    StartCoroutine(Volley());
}

engine::Ptr<engine::Transform> BonesAttack::SpawnPoint() const {
    return _spawnPoint ? _spawnPoint : engine::Ptr<engine::Transform>(&transform());
}

engine::Routine BonesAttack::Volley() {
    if (!_activate) co_return;
    if (const engine::Transform* target = _target.get()) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 aim = target->position();
        // The aim is taken at the spell's own height to keep the fan level; a target straight
        // above or below gives no direction, so the old facing stays.
        if (aim.x != at.x || aim.z != at.z) transform().LookAt(engine::Vector3{aim.x, at.y, aim.z});
    }
    const float step = StepAngle(_attackCount);
    ++_attackCount;
    if (Quarn::Events::LESAggregator* hub = _aggregator.get()) hub->Invoke(BonesAttackEvents::StartAttck);
    for (int i = 0; i < _missleCount; ++i) {
        const engine::Ptr<DamageBone> bone = TakeBone();
        if (!bone) break;
        engine::Transform& t = bone->transform();
        t.SetParent(SpawnPoint(), false);
        t.SetLocalPosition(engine::Vec3::zero);
        t.SetLocalRotation(engine::AngleAxis(step * static_cast<float>(i), engine::Vec3::up));
        t.SetLocalScale(engine::Vec3::zero);
        // Shot needs the bone already active, or its life timer would not start, and it marks the
        // bone as taken before the next TakeBone looks.
        bone->gameObject().SetActive(true);
        bone->Shot();
        co_await Yielders::Get(_shotDelay);
    }
    co_await Yielders::Get(_cooldown);
    StartCoroutine(Volley());
}

engine::Ptr<DamageBone> BonesAttack::TakeBone() {
    for (auto it = _bonesPool.rbegin(); it != _bonesPool.rend(); ++it)
        if (*it && !(*it)->OnScene()) return *it;
    if (!_originMissle) {
        engine::Debug::LogWarning("BonesAttack '{}': no bone template", name());
        return {};
    }
    const engine::Ptr<DamageBone> bone = engine::Instantiate(_originMissle, SpawnPoint());
    if (!bone) return {};
    bone->transform().SetLocalScale(engine::Vector3(_missleScale));
    bone->transform().SetLocalPosition({0, 0.25f, 0});
    bone->Init(engine::Ptr<BonesAttack>(this));
    _bonesPool.push_back(bone);
    bone->gameObject().SetActive(false);
    return bone;
}

}  // namespace Gorvane::Unit::MainHero
