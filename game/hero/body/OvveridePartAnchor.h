#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Unit {

class UnitPart;

// The point of the hero's model where the anchored parts of one skin slot hang, and the part held.
class OvveridePartAnchor final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    SkinSlot SkinType() const { return _skinType; }
    const engine::Ptr<UnitPart>& Part() const { return _part; }
    void SetUnitPart(engine::Ptr<UnitPart> part) { _part = part; }

    template <class V>
    void Fields(V& v) {
        v("_skinType", _skinType);
        v("_part", _part);
    }

private:
    SkinSlot _skinType = SkinSlot::head;
    engine::Ptr<UnitPart> _part;
};

}  // namespace Gorvane::Unit
