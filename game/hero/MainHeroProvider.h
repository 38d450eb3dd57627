#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Animator;
}  // namespace engine
class LookToTarget;

namespace Gorvane::Unit::MainHero {

// On the hero's model: hands the hero the parts the model carries.
class MainHeroProvider : public engine::Behaviour {
public:
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    const engine::Ptr<::LookToTarget>& LookToTarget() const { return _lookTo; }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_lookTo", _lookTo);
    }

private:
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<::LookToTarget> _lookTo;
};

}  // namespace Gorvane::Unit::MainHero
