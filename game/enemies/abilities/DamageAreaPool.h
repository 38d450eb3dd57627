#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters::Spell {

class AMissile;
class DamageArea;

// The damage areas an ability reuses: the last free one in list order, else a new one made from the
// template, set up with the missile template (none for struck areas) and appended. Areas are never
// destroyed while their ability lives. Without a template it warns once (naming `owner`) and gives
// nothing.
class DamageAreaPool {
public:
    engine::Ptr<DamageArea> Take(const engine::Ptr<DamageArea>& origin, const engine::Ptr<AMissile>& missile,
                                 float damage, float missleLifeTime, std::string_view owner);

    const std::vector<engine::Ptr<DamageArea>>& Areas() const { return _areas; }

private:
    std::vector<engine::Ptr<DamageArea>> _areas;
    bool _warned = false;
};

}  // namespace Gorvane::Unit::Characters::Spell
