#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane {

class Key;

// Where a level's key appears.
class KeyPoint : public engine::Behaviour {
public:
    // Makes the key as a child of the point.
    engine::Ptr<Key> SetKey();

    template <class V>
    void Fields(V& v) {
        v("_originKey", _originKey);
    }

private:
    engine::Ptr<Key> _originKey;
};

}  // namespace Gorvane
