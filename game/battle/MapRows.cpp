/*
 * Turns the map table into a list sorted by Index, so a campaign round can be appended row by row
 * in level order. The pointers aim into RefMap::cacheMap and hold only while its rows stay in
 * place.
 */
#include "battle/MapRows.h"

#include <algorithm>

#include "battle/PointInfo.h"
#include "engine/core/Log.h"

std::vector<const RefMap*> MapRows() {
    std::vector<const RefMap*> rows;
    rows.reserve(RefMap::cacheMap.size());
    for (const auto& [key, row] : RefMap::cacheMap)
        rows.push_back(&row);
    std::sort(rows.begin(), rows.end(),
              [](const RefMap* a, const RefMap* b) { return a->Index < b->Index; });
    // The count and the index test together catch gaps and duplicates: 25 rows with Index 3 twice
    // and no 4 fail at i = 3.
    bool whole = static_cast<int>(rows.size()) == PointInfo::ROUND_LENGTH;
    for (size_t i = 0; whole && i < rows.size(); ++i)
        whole = rows[i]->Index == static_cast<int>(i) + 1;
    static bool logged = false;
    if (!whole && !logged) {
        logged = true;
        engine::Log::Error("The map table holds " + std::to_string(rows.size()) +
                           " rows, not the levels 1 to 25 of a round");
    }
    return rows;
}
