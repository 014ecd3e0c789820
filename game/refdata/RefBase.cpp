/*
 * Turns the text cells of one table line into typed values, giving a default in place of a bad
 * cell. LoadByLine points the static current_ at the line's cells, the getters look their columns
 * up through Cell, and ClearData drops the pointer. All rows share current_, so one row must
 * finish reading before the next is loaded.
 */
#include "refdata/RefBase.h"

#include <typeinfo>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace table_cells {

bool TryParseBool(std::string_view text, bool& out) {
    if (engine::culture::EqualsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (engine::culture::EqualsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace table_cells

// Keeps only a pointer to the cells, so `_value` must outlive the column reads that follow.
void RefBase::LoadByLine(const CellMap& _value, int _line) {
    current_ = &_value;
    line = _line;
}

void RefBase::ClearData() {
    current_ = nullptr;
}

// With no current map, as after ClearData, a column counts as missing and is logged.
const std::string_view* RefBase::Cell(std::string_view key) const {
    const std::string_view* cell = current_ ? current_->Get(key) : nullptr;
    if (!cell) LogTableError(key, "");
    return cell;
}

void RefBase::LogTableError(std::string_view column, std::string_view text) const {
    // typeid on the polymorphic object yields the derived row class, so the message names the
    // actual table.
    std::string message = "表\"" + engine::UnqualifiedTypeName(typeid(*this)) + "\"：第" +
                          std::to_string(line) + "行第" + std::string(column) +
                          "列数据填写错误: " + std::string(text);
    engine::Log::Error(message);
}

void RefBase::LogEmptyList(std::string_view orgi) {
    engine::Log::Error("原字符串" + std::string(orgi) + "：为空");
}

void RefBase::LogBadPiece(std::string_view orgi) {
    engine::Log::Error("字符串转换失败,原字符串为" + std::string(orgi));
}

int RefBase::GetInt(std::string_view key) const {
    const std::string_view* cell = Cell(key);
    int value = 0;
    if (!cell || !engine::culture::TryParseInt(*cell, value)) return 0;
    return value;
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string_view* cell = Cell(key);
    float value = 0;
    if (!cell || !engine::culture::TryParseFloat(*cell, value)) return 0;
    return value;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string_view* cell = Cell(key);
    return cell ? std::string(*cell) : std::string();
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string_view* cell = Cell(key);
    if (!cell || cell->empty()) return false;
    bool value = false;
    // The parse result decides, not the value: "False" returns quietly, while "1" falls through to
    // the error line.
    if (table_cells::TryParseBool(*cell, value)) return value;
    LogTableError(key, *cell);
    return false;
}
