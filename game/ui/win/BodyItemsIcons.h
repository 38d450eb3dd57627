#pragma once
#include "game/lobby/EnemyType.h"
#include "game/ui/win/RewardCountIcon.h"

namespace Gorvane::UI {

// The boss reward strip's icon of one body-item family.
class BodyItemsIcons : public RewardCountIcon {
public:
    EnemyType Type() const { return _type; }
    void SetType(EnemyType type) { _type = type; }

    template <class V>
    void Fields(V& v) {
        IconFields(v);
        v("_type", _type);
    }

private:
    EnemyType _type = EnemyType::Grubnik;
};

}  // namespace Gorvane::UI
