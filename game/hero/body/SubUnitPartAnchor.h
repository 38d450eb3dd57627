#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Unit {

class SubUnitPart;

// A bone's place for one sub part, swapped whole.
class SubUnitPartAnchor final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    // Unless `reborn`, the held sub part goes and a copy of `subPart` takes its place.
    void SetSubPart(engine::Ptr<SubUnitPart> subPart, bool reborn);
    void RemoveSubPart();

    SkinSlot SkinType() const { return _skinType; }
    const engine::Ptr<SubUnitPart>& SubPart() const { return _subPart; }

    template <class V>
    void Fields(V& v) {
        v("_skinType", _skinType);
        v("_subPart", _subPart);
    }

private:
    SkinSlot _skinType = SkinSlot::head;
    engine::Ptr<SubUnitPart> _subPart;
};

}  // namespace Gorvane::Unit
