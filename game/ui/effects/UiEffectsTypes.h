#pragma once

namespace Gorvane::UI {

// Registers the small UI effects under the names data files use. Idempotent.
void RegisterUiEffectsTypes();

}  // namespace Gorvane::UI
