#pragma once
// The query of the phone's installed applications, answered from a configured list.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InstalledApps {
public:
    static void SetInstalled(std::vector<std::string> bundleIds);
    static bool IsInstalled(std::string_view bundleId);
    static const std::vector<std::string>& List();
};

}  // namespace engine
