#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Unit {
class UnitPart;
}  // namespace Gorvane::Unit

namespace Gorvane::Unit::MainHero {

class BodyConstructor;

// A holder of one part of its own, attached through the body constructor.
class SeparateBodyModule final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    void Init(engine::Ptr<BodyConstructor> constructor) { _bodyConstructor = constructor; }
    // The current part goes; a copy of `part` takes its place here and is attached.
    void SetBodyPart(engine::Ptr<UnitPart> part);
    void ResetBodyPart();

    SkinSlot SkinType() const { return _skinType; }
    bool IsUse() const { return _isUse; }

    template <class V>
    void Fields(V& v) {
        v("_skinType", _skinType);
        v("_isTemp", _isTemp);
    }

private:
    SkinSlot _skinType = SkinSlot::torso;
    engine::Ptr<UnitPart> _currentUnitPart;
    engine::Ptr<BodyConstructor> _bodyConstructor;
    bool _isUse = false;
    bool _isTemp = false;  // not read
};

}  // namespace Gorvane::Unit::MainHero
