#include "game/hero/spells/FlyingHands.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/spells/DamageSphere.h"

namespace Gorvane::Unit::MainHero {

void FlyingHands::Init(engine::Ptr<AdditionalSpellManager> manager) {
    AAdditionalSpell::Init(manager);
    _manager = manager;
    // The ring turns from now on, fighting or not; a zero period would turn it in no time at all.
    engine::KillTweens(transform());
    engine::TweenRotate(transform(), {0, 360, 0}, std::max(_circleDuration, 0.02f), engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    for (const auto& sphere : _spheres) {
        if (!sphere) continue;
        sphere->Init(engine::Ptr<FlyingHands>(this), _settings);
        sphere->SetDamageValue(_damage);
    }
}

void FlyingHands::Update() {
    if (const AdditionalSpellManager* manager = _manager.get()) transform().SetPosition(manager->transform().position());
}

void FlyingHands::Activate(engine::Ptr<Characters::Enemy> /*enemy*/) {
    if (_activate) return;
    _activate = true;
    // A fly-back or cooldown left over from the last fight must not show the ring a second time:
    // the spheres stop where they are and wait for this fight's start.
    StopAllCoroutines();
    for (const auto& sphere : _spheres)
        if (sphere) sphere->StopFlight();
    _completeChecker = 0;
    if (gameObject().activeInHierarchy()) StartCoroutine(DelayedStart());
}

engine::Routine FlyingHands::DelayedStart() {
    co_await engine::WaitForSeconds{delayBeforeStartAttack};
    while (!_activate)
        co_await engine::NextFrame{};
    ShowAll();
}

void FlyingHands::ShowAll() {
    if (!_activate) return;
    // Every sphere starts this flight afresh, so the count is of this flight alone.
    _completeChecker = 0;
    for (const auto& sphere : _spheres)
        if (sphere) {
            sphere->StopFlight();
            sphere->Show();
        }
}

void FlyingHands::HideAll() {
    _completeChecker = 0;
    for (const auto& sphere : _spheres)
        if (sphere) {
            sphere->StopFlight();
            sphere->Hide();
        }
}

void FlyingHands::HandIsShow() {
    ++_completeChecker;
    if (_completeChecker != static_cast<int>(_spheres.size())) return;
    _completeChecker = 0;
    if (gameObject().activeInHierarchy()) StartCoroutine(LifeTime());
}

engine::Routine FlyingHands::LifeTime() {
    co_await engine::WaitForSeconds{_settings.LifeTime};
    HideAll();
}

void FlyingHands::HandIsHide() {
    ++_completeChecker;
    if (_completeChecker != static_cast<int>(_spheres.size())) return;
    _completeChecker = 0;
    if (gameObject().activeInHierarchy()) StartCoroutine(CoolDown());
}

engine::Routine FlyingHands::CoolDown() {
    co_await engine::WaitForSeconds{_settings.CoolDown};
    if (_activate) ShowAll();
}

void FlyingHands::Diactivate() {
    StopAllCoroutines();
    _activate = false;
    HideAll();
}

void FlyingHands::OnZoneComplated() {
    StopAllCoroutines();
    _activate = false;
    HideAll();
}

void FlyingHands::FakeAttack() {
    if (_manager) transform().SetParent(engine::Ptr<engine::Transform>(&_manager->transform()), true);
    for (const auto& sphere : _spheres)
        if (sphere) {
            sphere->StopFlight();
            sphere->FakeShow();
        }
}

}  // namespace Gorvane::Unit::MainHero
