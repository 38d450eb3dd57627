#include "toolkit/ShortTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quarn::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();

    // Drop template arguments, then keep the part after the last scope separator.
    if (const auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
    if (const auto sep = full.rfind("::"); sep != std::string::npos) full.erase(0, sep + 2);
    return full;
}

}  // namespace Quarn::detail
