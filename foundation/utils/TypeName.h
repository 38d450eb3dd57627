#pragma once
#include <string>
#include <typeinfo>

namespace Tolvic::Utils {

// The type's full name with its namespaces ("Tolvic::Command::Commandor").
std::string FullTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

}  // namespace Tolvic::Utils
