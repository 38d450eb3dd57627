#pragma once

namespace Gorvane {

// Registers the component and asset types of the game services (economy, tokens, the scene-transfer
// overlay, SDK settings).
// Idempotent.
void RegisterServicesTypes();

}  // namespace Gorvane
