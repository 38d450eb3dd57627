#include "game/level/environment/TriggerAlphaRoof.h"

#include "engine/core/GameObject.h"
#include "game/level/environment/AlphaRoof.h"

namespace Gorvane::Level::Environment {

void TriggerAlphaRoof::Init(engine::Ptr<AlphaRoof> roof) {
    _alphaRoof = roof;
    if (_helpfulCube) _helpfulCube->SetActive(false);
}

}  // namespace Gorvane::Level::Environment
