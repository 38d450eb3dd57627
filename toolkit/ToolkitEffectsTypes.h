#pragma once

namespace Quarn {

// Registers the toolkit's pools, curve animation, reaction, effect, audio and scene component
// types for data files. Idempotent.
void RegisterToolkitEffectsTypes();

}  // namespace Quarn
