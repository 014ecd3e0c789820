#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "refdata/CellMap.h"
#include "refdata/TableCells.h"

// Base of every table row. While a row reads its columns (LoadByLine), the line's cells are the
// current cell map; the getters read columns of it by name. A bad or missing cell never stops
// the load: the getter logs the table error where the rules ask for it and gives a default.
class RefBase {
  public:
    virtual ~RefBase() = default;

    // The row's line number in its table, for error lines.
    int line = 0;

    // The name of the key column.
    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Makes `_value` the current cell map and keeps `_line`; rows read their columns after it.
    virtual void LoadByLine(const CellMap& _value, int _line);
    static void ClearData();

    // Not a number, or empty, gives 0 without a message.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    // "True" / "False" in any case; empty is false; anything else logs and is false.
    bool GetBool(std::string_view key) const;
    // A value's name (any case) or number; empty or unknown logs and gives the first value.
    template <typename E>
    E GetEnum(std::string_view key) const {
        return ReadEnum<E>(key, true);
    }
    // For the columns whose names must match exactly, case included.
    template <typename E>
    E GetEnumByExactName(std::string_view key) const {
        return ReadEnum<E>(key, false);
    }
    // A cell of ";"-separated pieces; an empty cell is an empty list.
    template <typename T>
    std::vector<T> GetList(std::string_view key) const {
        std::vector<T> list;
        const std::string_view* cell = Cell(key);
        if (!cell || cell->empty()) return list;
        table_cells::SplitPieces(*cell, ';', [&](std::string_view piece) {
            T value{};
            if (!table_cells::ConvertPiece(piece, value)) LogTableError(key, *cell);
            list.push_back(std::move(value));
        });
        return list;
    }
    // The same on a given text with a given separator.
    template <typename T>
    static std::vector<T> GetList(std::string_view orgi, char separator) {
        std::vector<T> list;
        if (orgi.empty()) {
            LogEmptyList(orgi);
            return list;
        }
        table_cells::SplitPieces(orgi, separator, [&](std::string_view piece) {
            T value{};
            if (!table_cells::ConvertPiece(piece, value)) LogBadPiece(orgi);
            list.push_back(std::move(value));
        });
        return list;
    }

  protected:
    // The current row's cell of the column; nullptr (and the table error) when the table has no
    // such column.
    const std::string_view* Cell(std::string_view key) const;
    void LogTableError(std::string_view column, std::string_view text) const;

  private:
    template <typename E>
    E ReadEnum(std::string_view key, bool ignoreCase) const {
        const std::string_view* cell = Cell(key);
        if (!cell) return FirstEnumValue<E>();
        E value{};
        if (!cell->empty() && table_cells::TryParseEnumText(*cell, value, ignoreCase)) return value;
        LogTableError(key, *cell);
        return FirstEnumValue<E>();
    }
    static void LogEmptyList(std::string_view orgi);
    static void LogBadPiece(std::string_view orgi);

    static inline const CellMap* current_ = nullptr;
};
