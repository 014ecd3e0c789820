/*
 * Cuts a table's text into lines and tab-separated cells and maps the first cell of each row to
 * the whole row. The field line has to come before the content, because its names fix how many
 * cells a row holds. The names are copied once and shared by the rows, while the cells remain
 * views into the text.
 */
#include "refdata/D2TableMgr.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

void SplitTabs(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    table_cells::SplitPieces(line, '\t', [&](std::string_view cell) { cells.push_back(cell); });
}

}  // namespace

ParsedTable D2TableMgr::LoadTable(std::string_view tableName,
                                  const std::optional<std::string>& asset, int fieldLine,
                                  int contentLine) {
    if (!asset) return {};
    return LoadTableByText(tableName, *asset, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText,
                                        int fieldLine, int contentLine) {
    ParsedTable table;
    table.reserve(static_cast<size_t>(std::count(tableText.begin(), tableText.end(), '\n')));
    std::shared_ptr<CellMap::Fields> fields;
    std::vector<std::string_view> cells;
    const std::string name(tableName);
    int number = 0;
    size_t start = 0;
    // The <= lets a last line without a newline through. For "a\nb" the second pass starts at 2,
    // ends at 3 and sets start to 4, which stops the loop.
    while (start <= tableText.size()) {
        size_t end = tableText.find('\n', start);
        if (end == std::string_view::npos) end = tableText.size();
        std::string_view line = tableText.substr(start, end - start);
        start = end + 1;
        // Empty pieces do not count as lines; blank ones count but hold nothing.
        if (line.empty()) continue;
        ++number;
        if (table_cells::Trim(line).empty()) continue;

        if (number == fieldLine) {
            auto names = std::make_shared<CellMap::Fields>();
            bool anyName = false;
            SplitTabs(line, cells);
            for (std::string_view cell : cells) {
                names->emplace_back(table_cells::Trim(cell));
                anyName = anyName || !names->back().empty();
            }
            if (!anyName) {
                engine::Log::Error("ParseTable fieldCnt <= 0, name:" + name);
                return table;
            }
            fields = std::move(names);
            continue;
        }
        if (number < contentLine) continue;
        if (!fields) {
            engine::Log::Error("ParseTable fieldCnt null(fieldLine: " + std::to_string(fieldLine) +
                               "), name: " + name);
            return table;
        }

        SplitTabs(line, cells);
        // A row without a tab is skipped when the table has two or more columns; a one-column
        // table accepts it.
        if (cells.size() < 2 && fields->size() >= 2) {
            engine::Log::Error("这是一个空行,表:" + name + " , 行:" + std::to_string(number));
            continue;
        }
        // Sized by the names, because CellMap::Get uses a name's position to index the cells. With
        // 3 names, a row of 2 cells gets an empty third, and a fourth cell is dropped.
        std::vector<std::string_view> values(fields->size());
        for (size_t i = 0; i < values.size() && i < cells.size(); ++i)
            values[i] = table_cells::Trim(cells[i]);
        ParsedRow row{CellMap(fields, std::move(values)), number};
        // The key is the first cell as split, without the Trim its value gets. It stays valid when
        // cells is refilled, since it points into the text.
        if (!table.InsertOrReplace(cells[0], std::move(row))) {
            engine::Log::Warning("ParseTable repeated first cell, name:" + name +
                                 ", line:" + std::to_string(number) + "; the later row is kept");
        }
    }
    return table;
}
