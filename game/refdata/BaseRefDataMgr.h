#pragma once
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "refdata/D2TableMgr.h"
#include "refdata/OrderedMap.h"
#include "refdata/TableName.h"
#include "shell/LocalAssetMgr.h"

// Loads one table into its row class's map. A missing table is logged by the asset loader and
// leaves the map empty; the game goes on.
class BaseRefDataMgr {
  public:
    static constexpr int kFieldLine = 2;
    static constexpr int kContentLine = 3;

    template <typename K, typename T>
    static void LoadGeneric(OrderedMap<K, T>& table) {
        const std::string& name = TableNameOf<T>();
        engine::Log::Info("LoadTable:<" + name + "> start ...");
        table.clear();  // a harness restart loads again from scratch
        // The parsed cells refer to the text, which lives only during the callback.
        LocalAssetMgr::Instance().Load_RefData(name, [&](const std::optional<std::string>& text) {
            ParsedTable parsed = D2TableMgr::LoadTable(name, text, kFieldLine, kContentLine);
            D2TableMgr::LoadByTable(table, parsed, name);
        });
        engine::Log::Info("LoadTable:<" + name + "> end !!! cnt:" + std::to_string(table.size()));
    }
};
