#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit {

class DamageText;

// The damage numbers of one unit: a pool that grows to the most numbers on screen at once and is
// reused from then on.
class DamageTextManager : public engine::Behaviour {
public:
    void Show(float damageValue);

    const std::vector<engine::Ptr<DamageText>>& TextObjects() const { return _textObjects; }

    template <class V>
    void Fields(V& v) {
        v("_originDamageText", _originDamageText);
        v("_textObjects", _textObjects);
    }

private:
    engine::Ptr<DamageText> FreeText();

    engine::Ptr<DamageText> _originDamageText;
    std::vector<engine::Ptr<DamageText>> _textObjects;
};

}  // namespace Gorvane::Unit
