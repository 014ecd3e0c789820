#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The unqualified class name of T ("CoDelegator"), for objects named after their type.
std::string UnqualifiedTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

}  // namespace engine
