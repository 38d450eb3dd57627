#pragma once
#include <string>
#include <typeinfo>

namespace Quarn::Singleton {

// The type's name with its namespaces ("Quarn::Pool::PoolsMaster"), as singleton log lines name it.
std::string FullTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

}  // namespace Quarn::Singleton
