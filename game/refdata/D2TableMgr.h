#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "refdata/CellMap.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"
#include "refdata/TableCells.h"

// A content line of a parsed table, with its line number for error lines.
struct ParsedRow {
    CellMap cells;
    int line = 0;
};
// First cell of each content line to that line, in file order. It refers to the table's text:
// keep the text alive while the table is used.
using ParsedTable = OrderedMap<std::string_view, ParsedRow>;

// The tab-separated table format: line 1 describes the columns for the people who edit the
// table, the field line names the columns, rows follow from the content line on.
class D2TableMgr {
  public:
    // A missing asset gives an empty table.
    static ParsedTable LoadTable(std::string_view tableName,
                                 const std::optional<std::string>& asset, int fieldLine,
                                 int contentLine);
    static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText,
                                       int fieldLine, int contentLine);

    // Typed rows from a parsed table, keyed by the row's key column; a later row with the same
    // key replaces the earlier one where it stands.
    template <typename K, typename T>
    static void LoadByTable(OrderedMap<K, T>& table, const ParsedTable& tableInfo,
                            std::string_view tableName) {
        table.reserve(table.size() + tableInfo.size());
        for (const auto& [firstCell, parsed] : tableInfo) {
            T row;
            K key = ParseKey<K>(parsed.cells.Get(row.GetFirstKeyName()));
            row.LoadByLine(parsed.cells, parsed.line);
            RefBase::ClearData();
            if (!table.InsertOrReplace(key, std::move(row))) {
                engine::Log::Warning("LoadTable:<" + std::string(tableName) + "> line " +
                                     std::to_string(parsed.line) +
                                     " repeats a key; the later row is kept");
            }
        }
    }

  private:
    // Integer keys that are missing or not a number are 0.
    template <typename K>
    static K ParseKey(const std::string_view* cell) {
        if constexpr (std::is_same_v<K, std::string>) {
            return cell ? std::string(*cell) : std::string();
        } else if constexpr (std::is_enum_v<K>) {
            K key{};
            if (cell) table_cells::TryParseEnumText(*cell, key, true);
            return key;
        } else {
            static_assert(std::is_same_v<K, int>, "tables are keyed by int, text or enumeration");
            int key = 0;
            if (cell && !engine::culture::TryParseInt(*cell, key)) key = 0;
            return key;
        }
    }
};
