#pragma once
#include "engine/core/Behaviour.h"
#include "toolkit/skins/CharacterSkinComponent.h"

namespace Gorvane::Unit {

// An extra piece a re-skinning part hangs on one of the model's bones.
class SubUnitPart final : public engine::Behaviour {
public:
    using SkinSlot = Quarn::Events::Components::CharacterSkinComponent::SkinType;

    SkinSlot SkinType() const { return _skinType; }
    void SetSkinType(SkinSlot slot) { _skinType = slot; }

    template <class V>
    void Fields(V& v) {
        v("_skinType", _skinType);
    }

private:
    SkinSlot _skinType = SkinSlot::head;
};

}  // namespace Gorvane::Unit
