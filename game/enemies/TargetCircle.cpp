/*
 * Lights, pops and recolours the ring through its renderer's material and its own scale. Awake
 * stores the rest scale that Pop returns to and starts the endless turn. Activate, Diactivate and
 * Enable share the _activate flag, which decides the mix value and whether a pop plays.
 */
#include "game/enemies/TargetCircle.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/settings/UniqueDataManager.h"
#include "game/level/settings/UniqueEnemyData.h"

namespace Gorvane::Unit::Characters {

void TargetCircle::Awake() {
    engine::Transform& t = transform();
    _startScale = t.localScale();
    // One turn in 5 s is 72 degrees a second; linear easing keeps that speed even where one loop
    // meets the next.
    engine::TweenRotate(t, engine::Vector3(0, 360, 0), kTurnTime, engine::RotateMode::AddWorld)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void TargetCircle::Activate() {
    // A repeated call while lit stops here, so the pop is not restarted.
    if (_activate) return;
    _activate = true;
    SetMix(1);
    Pop();
}

void TargetCircle::Diactivate() {
    if (!_activate) return;
    _activate = false;
    SetMix(0);
}

void TargetCircle::Enable(bool enable) {
    // Hiding leaves _activate alone, so a lit ring pops again when shown.
    if (_renderer) _renderer->SetEnabled(enable);
    if (!enable) return;
    if (_activate) {
        SetMix(1);
        Pop();
    } else {
        SetMix(0);
    }
}

void TargetCircle::SetUnique() {
    const engine::Ptr<UniqueDataManager> manager = UniqueDataManager::Instance();
    const engine::Ptr<UniqueEnemyData> data = manager ? manager->UniqueEnemyData() : nullptr;
    if (!data) {
        engine::Debug::LogWarning(
            "TargetCircle '{}': no unique enemy data in the scene, the ring keeps its colours", name());
        return;
    }
    _uniqueColor = data->CircleTargetColor();
    if (!_renderer) return;
    if (const engine::Ptr<engine::Material> material = _renderer->material()) {
        material->SetColor("_AColor", _uniqueColor);
        material->SetColor("_BColor", _uniqueColor);
    }
}

void TargetCircle::SetMix(float mix) {
    if (!_renderer) return;
    if (const engine::Ptr<engine::Material> material = _renderer->material())
        material->SetFloat(kMixProperty, mix);
}

void TargetCircle::Pop() {
    engine::Transform& t = transform();
    // A new pop starts from where the last one left the ring.
    _pop.Kill();
    // With a rest scale of 1 and a ratio of 2 the ring grows to 2 in 0.05 s and is back at 1 after
    // 0.3 s. Both targets come from _startScale, so interrupted pops do not add up.
    _pop = engine::Tweens::Sequence()
               .Append(engine::TweenScale(t, _startScale * _scaleRatio, kPopTime))
               .Append(engine::TweenScale(t, _startScale, kPopBackTime));
}

}  // namespace Gorvane::Unit::Characters
