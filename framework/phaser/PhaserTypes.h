#pragma once

namespace HyperFramework {

// Registers the level sequencer's components under the names data files use. Idempotent.
void RegisterPhaserTypes();

}  // namespace HyperFramework
