#pragma once
#include <string>

#include "engine/core/TypeName.h"

// A table's resource name: its row class's name without "Ref", in lower case (RefCEOSkill gives
// "ceoskill").
inline std::string TableNameFromClass(const std::string& className) {
    std::string name = className.size() > 3 ? className.substr(3) : std::string();
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

template <typename T>
const std::string& TableNameOf() {
    static const std::string name = TableNameFromClass(engine::TypeName<T>());
    return name;
}
