#pragma once

namespace Gorvane {

// The hero spells' components, for data files; idempotent.
void RegisterSpellsTypes();

}  // namespace Gorvane
