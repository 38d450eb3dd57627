#pragma once
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters {

class Bullet;

// What keeps enemy bullets for reuse and takes one back when its flight ends.
class IBulletPool {
public:
    virtual void ReturnToPool(const engine::Ptr<Bullet>& bullet) = 0;

protected:
    ~IBulletPool() = default;
};

}  // namespace Gorvane::Unit::Characters
