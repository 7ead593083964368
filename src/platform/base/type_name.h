#pragma once

#include <string>
#include <typeinfo>

namespace bauble {

// A type's name as written in the code, without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace bauble
