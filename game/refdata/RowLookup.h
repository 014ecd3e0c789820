#pragma once
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "refdata/OrderedMap.h"

// The row under `key`, or nullptr after logging `errorPrefix` followed by the key.
template <typename T>
const T* LookupRow(const OrderedMap<int, T>& map, int key, std::string_view errorPrefix) {
    if (const T* row = map.Find(key)) return row;
    engine::Log::Error(std::string(errorPrefix) + std::to_string(key));
    return nullptr;
}
