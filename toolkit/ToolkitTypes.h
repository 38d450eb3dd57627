#pragma once

namespace Quarn {

// Registers the toolkit's component types and event enumerations for data files. Idempotent.
void RegisterToolkitTypes();

}  // namespace Quarn
