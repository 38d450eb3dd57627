#pragma once
#include <string>
#include <typeinfo>

namespace Quarn::detail {

// The type's own name without namespaces or template arguments ("Quarn::UI::Foo<int>" -> "Foo"),
// as log lines name types.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace Quarn::detail
