#pragma once

namespace engine {

// Registers the navigation components with the component registry. Idempotent.
void RegisterNavTypes();

}  // namespace engine
