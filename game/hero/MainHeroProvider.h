/*
 * Gathers references to the parts of a hero model in one component, so that PlayerHero can take
 * them from a single place in Init and FakeInit. The references are visited through Fields; the
 * getters hand them out unchecked, so one left unset arrives as null and the caller has to test
 * it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Animator;
}  // namespace engine
class LookToTarget;

namespace Gorvane::Unit::MainHero {

class AdditionalSpellManager;
class BodyConstructor;
class SkinManager;
namespace Tentacle {
class TentaclesManager;
}  // namespace Tentacle

// On the hero's model: hands the hero the parts the model carries.
class MainHeroProvider : public engine::Behaviour {
public:
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    // The getter hides the class of the same name inside this class, hence the MainHero::
    // qualifier.
    const engine::Ptr<MainHero::BodyConstructor>& BodyConstructor() const { return _bodyConstructor; }
    const engine::Ptr<Tentacle::TentaclesManager>& TentaclesManager() const { return _tentaclesManager; }
    const engine::Ptr<MainHero::SkinManager>& SkinManager() const { return _skinManager; }
    const engine::Ptr<::LookToTarget>& LookToTarget() const { return _lookTo; }
    const engine::Ptr<AdditionalSpellManager>& SpellManager() const { return _spellManager; }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_bodyConstructor", _bodyConstructor);
        v("_tentaclesManager", _tentaclesManager);
        v("_skinManager", _skinManager);
        v("_lookTo", _lookTo);
        v("_spellManager", _spellManager);
    }

private:
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<MainHero::BodyConstructor> _bodyConstructor;
    engine::Ptr<Tentacle::TentaclesManager> _tentaclesManager;
    engine::Ptr<MainHero::SkinManager> _skinManager;
    // The leading :: picks the global class, not the getter above.
    engine::Ptr<::LookToTarget> _lookTo;
    engine::Ptr<AdditionalSpellManager> _spellManager;
};

}  // namespace Gorvane::Unit::MainHero
