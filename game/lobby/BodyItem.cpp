/*
 * Drives an item's label, model and motion. OnEnable fetches the aggregator and prepares label and
 * model, and Start then announces the item through that aggregator. An idle item turns without end
 * and bobs in a chain of tweens, each starting the next, until SetTarget begins the flight that
 * Update advances.
 */
#include "game/lobby/BodyItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "game/lobby/ACell.h"
#include "game/lobby/ItemIndicator.h"
#include "game/lobby/ItemModelContainer.h"
#include "game/lobby/MergeEnumEvents.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Merge {

void BodyItem::OnEnable() {
    aggregator = GetComponent<Quarn::Events::LESAggregator>();
    if (_indicator) _indicator->Init(_levelMerge + 1);
    if (_modelContainer) _modelContainer->Init(*this);
}

void BodyItem::Start() {
    if (aggregator) aggregator->Invoke(MergeEnumEvents::OnItemEnable);
}

void BodyItem::Update() {
    // The flight owns the height from its start: a bob step still running would pull against it.
    if (_flight.collecting() && _bob.IsActive()) _bob.Kill();
    _flight.Update(transform());
}

void BodyItem::HideIndicator() {
    if (_indicator) _indicator->gameObject().SetActive(false);
}

void BodyItem::ResetIndicatorParent() {
    if (_indicator) _indicator->transform().SetParent(nullptr);
}

void BodyItem::SetIndicatorParent(const engine::Ptr<engine::Transform>& parent) {
    if (_indicator) _indicator->transform().SetParent(parent);
}

void BodyItem::StartAnimation() {
    engine::Transform& t = transform();
    const float turnSeconds = engine::Random::Range(1.0f, 2.0f);
    // Linear easing keeps the turning speed even where one full turn meets the next, and -1
    // repeats it without end.
    engine::TweenRotate(t, {0, 360, 0}, turnSeconds, engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    // The random delay and turn time keep items dropped together from moving in step.
    StartCoroutine(BobAfter(engine::Random::Range(0.05f, 0.15f)));
}

engine::Routine BodyItem::BobAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Bob(kBobHeight);
}

void BodyItem::Bob(float height) {
    // This test ends the chain: a step that completes during the flight calls back here and must
    // not start another.
    if (_flight.collecting()) return;
    const engine::Ptr<BodyItem> self(this);
    _bob = engine::TweenMoveY(transform(), height, kBobStepSeconds)
               .SetEase(engine::Ease::Linear)
               .OnComplete([self, height] {
                   // The targets alternate, 3 then 0 then 3 again, one second for each step. The
                   // pointer test stops the chain once the item is gone.
                   if (self) self->Bob(height > 0 ? 0.0f : kBobHeight);
               });
}

void BodyItem::AddedFx(const engine::Ptr<engine::ParticleSystem>& fxTemplate) {
    if (fxTemplate) engine::Instantiate(fxTemplate, engine::Ptr<engine::Transform>(&transform()));
}

void BodyItem::SetTarget(const engine::Ptr<engine::Transform>& target) {
    HideIndicator();
    _flight.Start(*this, target);
}

}  // namespace Gorvane::Merge
