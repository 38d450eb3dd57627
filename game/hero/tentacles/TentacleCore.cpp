/*
 * Shows how full the core is through one float on a material copy that it owns, and moves the core
 * between its home parent and a temporary one. Init has to come first, since it makes that copy
 * and records the home parent and scale that ResetTarnsform later restores. Fill changes run as
 * one routine at a time, tracked by `_ramp`, and every write goes through SetFill, which does
 * nothing while there is no material.
 */
#include "game/hero/tentacles/TentacleCore.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentacleCore::Init(engine::Ptr<engine::Material> materialTemplate) {
    HardReset();
    if (_meshRenderer && materialTemplate) {
        const engine::Ptr<engine::Material> previous = _tentacleCoreMaterial;
        _tentacleCoreMaterial = engine::Material::Instantiate(*materialTemplate);
        _meshRenderer->SetSharedMaterial(_tentacleCoreMaterial);
        // The old copy goes only after the renderer has been given the new one.
        if (previous) engine::Destroy(previous);
    } else if (!_meshRenderer) {
        engine::Debug::LogWarning("TentacleCore '{}': no renderer to fill", name());
    }
    SetFill(0);
    // Whatever parent and scale the core has now become its home, so a repeated Init belongs after
    // ResetTarnsform.
    _startParent = transform().parent();
    _startScale = transform().localScale();
}

void TentacleCore::ChangeMaterialValue(float end, float time, std::function<void()> done) {
    StopCoroutine(_ramp);
    _ramp = {};
    // The start ignores the current fill: a core at 0.4 told to fill jumps to 0 first.
    const float start = end == 0 ? 1.0f : 0.0f;
    if (!gameObject().activeInHierarchy()) {
        // Nothing runs on an inactive core: it shows the end at once.
        SetFill(end);
        if (done) done();
        return;
    }
    // A ramp of no time ends inside the start and its `done` may start the next one: keep that one.
    const engine::RoutineHandle started = StartCoroutine(Ramp(start, end, time, std::move(done)));
    if (started.IsRunning()) _ramp = started;
}

engine::Routine TentacleCore::Ramp(float start, float end, float time, std::function<void()> done) {
    float elapsed = 0;
    while (elapsed < time) {
        // With time 0.3 and 0.1 elapsed, filling shows about 0.33 and emptying about 0.67.
        SetFill(start + (end - start) * std::clamp(elapsed / time, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    SetFill(end);
    // Cleared before `done`, which may start another ramp whose handle must survive.
    _ramp = {};
    if (done) done();
}

void TentacleCore::SetCustomParent(engine::Ptr<engine::Transform> parent) {
    transform().SetParent(parent, false);
    transform().SetLocalPosition({0, 0, 0});
}

void TentacleCore::SetCustomScale(float x, float y, float z, float divider) {
    if (divider == 0) {
        engine::Debug::LogWarning("TentacleCore '{}': a scale divider of 0 is ignored", name());
        divider = 1;
    }
    transform().SetLocalScale({x / divider, y / divider, z / divider});
}

void TentacleCore::ResetTarnsform() {
    transform().SetParent(_startParent, false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale(_startScale);
}

void TentacleCore::HardReset() {
    StopCoroutine(_ramp);
    _ramp = {};
    SetFill(0);
}

void TentacleCore::OnDestroy() {
    if (_tentacleCoreMaterial) engine::Destroy(_tentacleCoreMaterial);
}

float TentacleCore::Fill() const {
    return _tentacleCoreMaterial ? _tentacleCoreMaterial->GetFloat(kFill) : 0.0f;
}

void TentacleCore::SetFill(float value) const {
    if (_tentacleCoreMaterial) _tentacleCoreMaterial->SetFloat(kFill, value);
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
