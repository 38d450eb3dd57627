/*
 * Shows a unit's number and keeps it in step with the unit's PostData events. Init attaches the
 * listener and OnDisable removes it. Changes of the number, counted or direct, go through
 * ChangeValue, so _value and the text agree.
 */
#include "game/hero/UnitIndex.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/routine/Routine.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "game/hero/AUnit.h"

namespace Gorvane::Unit {

// The old unit is released before the new one is stored; otherwise a second Init would leave the
// badge listening to both, or twice to the same one.
void UnitIndex::Init(int startValue, engine::Ptr<AUnit> unit) {
    if (_unit) _unit->RemoveEventListener(Listener());
    _unit = unit;
    if (_unit) _unit->AddEventListener(Listener());
    ChangeValue(startValue);
}

void UnitIndex::ChangeValue(int value) {
    _value = value;
    ShowValue(value);
}

void UnitIndex::Show(bool show) {
    if (_meshRenderer) _meshRenderer->SetEnabled(show);
    if (_indexText) _indexText->SetEnabled(show);
}

// Safe is final: after the first true, later calls return early and the danger colour can't come
// back.
void UnitIndex::UpdateState(bool safe) {
    if (_safe) return;
    _safe = safe;
    if (!_meshRenderer) return;
    if (const engine::Ptr<engine::Material> material = _meshRenderer->material())
        material->SetColor(kColorProperty, safe ? _enemySafetyColor : _enemyDangerColor);
}

void UnitIndex::SmoothValue(int start, int end, float duration) {
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        ChangeValue(end);
        return;
    }
    StopAllCoroutines();
    StartCoroutine(Smooth(start, end, duration));
}

void UnitIndex::OnDisable() {
    if (_unit) _unit->RemoveEventListener(Listener());
}

// Entry 0 of the pack is the PostType and entry 1 an int amount. With 3 shown, ValueUp and 2 give
// 5; a ValueUp without an int is ignored.
void UnitIndex::OnUnitEvent(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!e.Is(DispatchedType::PostData)) return;
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    const PostType* type = pack ? pack->Get<PostType>(0) : nullptr;
    if (!type) return;
    if (*type == PostType::ValueUp) {
        if (const int* amount = pack->Get<int>(1)) ChangeValue(_value + *amount);
    } else if (*type == PostType::ValueDown) {
        // A duration of 0 makes SmoothValue set the end value directly.
        SmoothValue(_value, 0, 0);
    }
}

// Adding and removing both build the handler here, from the same object and method, so that a
// removal matches what was added.
Tolvic::Observer::ChangedEventHandler UnitIndex::Listener() {
    return {this, &UnitIndex::OnUnitEvent};
}

void UnitIndex::ShowValue(int value) {
    if (_indexText) _indexText->SetText(std::to_string(value));
}

// The steps go through ChangeValue, so Value() returns the number in between while a count runs: 5
// halfway from 0 to 10.
engine::Routine UnitIndex::Smooth(int start, int end, float duration) {
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        const float v = engine::Mathf::Lerp(static_cast<float>(start), static_cast<float>(end), t / duration);
        ChangeValue(engine::Mathf::RoundToInt(v));
        co_await engine::NextFrame{};
    }
    ChangeValue(end);
}

}  // namespace Gorvane::Unit
