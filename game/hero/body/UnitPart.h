/*
 * Describes one body part as data: which slots it takes, how it is attached and which extras come
 * with it. The values are filled through the Fields visitor and read through getters; there are no
 * setters, so a part does not change its own settings or attach itself. The body constructor and
 * its helpers do that work. Several extras pair a flag with a value, and the getters return the
 * value without looking at the flag, so a caller has to test the flag itself.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "game/hero/body/BodyPartCustomTransform.h"
#include "game/hero/body/SetupBodyPartType.h"
#include "game/lobby/PlayerItemType.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine
namespace Quarn::Events {
class LESAggregator;
}  // namespace Quarn::Events
namespace Gorvane::Unit::MainHero {
class ASeparatePart;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit {

class SubUnitPart;

// One body part of the hero, on a part template (or one of the model's own default parts): the body
// slot it belongs to, the skin slot it dresses and how, and what comes with it.
class UnitPart final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    // Separate from the skin slot below: this is the item family's slot, while SkinType names the
    // slot on the model, and both are set independently.
    Merge::PlayerItemType PlayerItemType() const { return _playerItemType; }
    SkinSlot SkinType() const { return _skinType; }
    // When several parts are attached together, the body constructor uses the first one's mode for
    // all of them, so parts of one item should agree.
    SetupBodyPartType SetupType() const { return _setupType; }
    const engine::Ptr<engine::Animator>& Animator() const { return _animator; }
    bool OverrideAnimation() const { return _overrideAnimation; }
    bool OverrideIdleAnimation() const { return _overrideIdleAnimation; }
    bool OverrideRunAnimation() const { return _overrideRunAnimation; }
    // Returns 0 when nothing was set, so 0 alone does not tell an override to zero from no
    // override; the matching bool does.
    float OverrideIdleAnimationValue() const { return _overrideIdleAnimationValue; }
    float OverrideRunAnimationValue() const { return _overrideRunAnimationValue; }
    bool UseCustomTransform() const { return _useCustomTransform; }
    // Left at its defaults this is zero position, zero rotation and unit scale.
    const BodyPartCustomTransform& CustomTransform() const { return _customTransform; }
    const engine::Ptr<engine::SkinnedMeshRenderer>& BodyPartMesh() const { return _skinnedMesh; }
    bool UseSubPart() const { return _useSubPart; }
    // The pointer can be set while UseSubPart is false, and can be null while it is true.
    const engine::Ptr<Unit::SubUnitPart>& SubPart() const { return _subPart; }
    const engine::Ptr<engine::Transform>& SubPartParent() const { return _subPartParent; }
    bool IsSeparatePart() const { return _isSeparatePart; }
    // The behaviour told when the part goes on or off, such as the jetpack's.
    const engine::Ptr<MainHero::ASeparatePart>& SeparatePart() const { return _separatePart; }
    const engine::Ptr<Quarn::Events::LESAggregator>& Aggregator() const { return _aggregator; }

    // Each string is paired with its member by hand, so a new field has to be added here for the
    // visitor to see it.
    template <class V>
    void Fields(V& v) {
        v("_playerItemType", _playerItemType);
        v("_skinType", _skinType);
        v("_setupType", _setupType);
        v("_usingAnimator", _usingAnimator);
        v("_animator", _animator);
        v("_overrideAnimation", _overrideAnimation);
        v("_overrideIdleAnimation", _overrideIdleAnimation);
        v("_overrideRunAnimation", _overrideRunAnimation);
        v("_overrideIdleAnimationValue", _overrideIdleAnimationValue);
        v("_overrideRunAnimationValue", _overrideRunAnimationValue);
        v("_useCustomTransform", _useCustomTransform);
        v("_customTransform", _customTransform);
        v("_skinnedMesh", _skinnedMesh);
        v("_useSubPart", _useSubPart);
        v("_subPart", _subPart);
        v("_subPartParent", _subPartParent);
        v("_isSeparatePart", _isSeparatePart);
        v("_separatePart", _separatePart);
        v("_aggregator", _aggregator);
    }

private:
    Merge::PlayerItemType _playerItemType = Merge::PlayerItemType::Head;
    SkinSlot _skinType = SkinSlot::head;
    // A part whose data leaves the mode out re-skins the head slot, given the defaults here and
    // above.
    SetupBodyPartType _setupType = SetupBodyPartType::Reskin;
    bool _usingAnimator = false;  // not read
    engine::Ptr<engine::Animator> _animator;
    bool _overrideAnimation = false;
    bool _overrideIdleAnimation = false;
    bool _overrideRunAnimation = false;
    float _overrideIdleAnimationValue = 0;
    float _overrideRunAnimationValue = 0;
    bool _useCustomTransform = false;
    BodyPartCustomTransform _customTransform;
    engine::Ptr<engine::SkinnedMeshRenderer> _skinnedMesh;
    bool _useSubPart = false;
    engine::Ptr<Unit::SubUnitPart> _subPart;
    engine::Ptr<engine::Transform> _subPartParent;
    bool _isSeparatePart = false;
    engine::Ptr<MainHero::ASeparatePart> _separatePart;
    engine::Ptr<Quarn::Events::LESAggregator> _aggregator;
};

}  // namespace Gorvane::Unit
