/*
 * Builds the closing model by instantiating the body and the tails under this object, at its
 * position and rotation. Empty references are skipped, and the object is returned even when
 * nothing was copied.
 */
#include "game/hero/body/FinalCharacter.h"

#include "engine/anim/TailAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

namespace Gorvane::Unit::MainHero {

engine::Ptr<engine::GameObject> FinalCharacter::GetFinalModel() {
    const engine::Ptr<engine::Transform> here(&transform());
    if (_body) engine::Instantiate(_body, transform().position(), transform().rotation(), here);
    for (const engine::Ptr<engine::TailAnimator>& tail : _tails) {
        if (!tail) continue;
        // The blend is zeroed on the copy, so the source tail keeps its own IK.
        if (const auto copy = engine::Instantiate(tail, transform().position(), transform().rotation(), here))
            copy->IKAnimatorBlend = 0;
    }
    return engine::Ptr<engine::GameObject>(&gameObject());
}

}  // namespace Gorvane::Unit::MainHero
