#pragma once

namespace Gorvane {

// Registers the shared helper components (look-at, drag rotate, hit effect, clip events, sprite
// merge, renderer marker) and binds their animation events. Idempotent.
void RegisterCommonTypes();

}  // namespace Gorvane
