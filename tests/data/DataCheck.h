#pragma once
#include <string>
#include <vector>

namespace datacheck {

// Reads every file of the running engine's data folder without waking anything: each scene of the
// build list, every scene file (which must be listed), every resource, every other JSON file.
// Returns the log lines of warnings and errors, plus value problems the validator finds.
std::vector<std::string> CheckAllData();

}  // namespace datacheck
