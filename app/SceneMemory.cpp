#include "app/SceneMemory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweener.h"

namespace gorvane {

void ReleaseSceneMemory() {
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Find()) physics->ReleaseIdleCapacity();
    engine::Tweener::Instance().ReleaseIdleCapacity();
#if defined(__GLIBC__)
    // A long run's heap in use stays flat between levels while resident memory kept climbing to each
    // fight's peak: glibc keeps the pages of freed blocks inside its arenas. Handing them back here, once
    // per scene change, keeps the process at what it uses.
    ::malloc_trim(0);
#endif
}

}  // namespace gorvane
