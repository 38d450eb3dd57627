#pragma once

namespace HyperFramework {

// Registers the debug options panel, its widgets, its type table and the log console under the
// names data files use. Idempotent.
void RegisterDebugTypes();

}  // namespace HyperFramework
