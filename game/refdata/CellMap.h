#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One content line of a table: column name to trimmed cell text. The column names are shared
// by all lines of a table.
class CellMap {
  public:
    using Fields = std::vector<std::string>;

    CellMap() = default;
    CellMap(std::shared_ptr<const Fields> fields, std::vector<std::string> cells)
        : fields_(std::move(fields)), cells_(std::move(cells)) {}

    // The cell of the column, or nullptr when the table has no such column.
    const std::string* Get(std::string_view column) const {
        if (!fields_) return nullptr;
        for (size_t i = 0; i < fields_->size(); ++i)
            if ((*fields_)[i] == column) return &cells_[i];
        return nullptr;
    }
    const Fields& FieldNames() const {
        static const Fields none;
        return fields_ ? *fields_ : none;
    }
    const std::vector<std::string>& Cells() const { return cells_; }

  private:
    std::shared_ptr<const Fields> fields_;
    std::vector<std::string> cells_;
};
