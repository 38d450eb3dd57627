#pragma once

namespace HyperFramework {

// Registers the framework's components and tuning assets under the names data files use. Idempotent.
void RegisterFrameworkTypes();

}  // namespace HyperFramework
