#pragma once

namespace HyperUtils {

// Registers the framework helpers' component and asset types for data files. Idempotent.
void RegisterFrameworkHelpersTypes();

}  // namespace HyperUtils
