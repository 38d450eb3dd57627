#pragma once
#include "game/lobby/GridType.h"
#include "game/ui/win/RewardCountIcon.h"

namespace Gorvane::UI {

// The boss reward strip's icon of one grid-token kind.
class TokenIcon : public RewardCountIcon {
public:
    Merge::GridType Type() const { return _type; }
    void SetType(Merge::GridType type) { _type = type; }

    template <class V>
    void Fields(V& v) {
        IconFields(v);
        v("_type", _type);
    }

private:
    Merge::GridType _type = Merge::GridType::Monster;
};

}  // namespace Gorvane::UI
