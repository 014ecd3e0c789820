#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One content line of a table: column name to trimmed cell text. The column names are shared
// by all lines of a table; the cells are views into the table's text, which must outlive them
// (rows copy what they keep).
class CellMap {
  public:
    using Fields = std::vector<std::string>;

    CellMap() = default;
    CellMap(std::shared_ptr<const Fields> fields, std::vector<std::string_view> cells)
        : fields_(std::move(fields)), cells_(std::move(cells)) {}

    // The cell of the column, or nullptr when the table has no such column. Rows read their
    // columns in table order, so the search starts after the column found last.
    const std::string_view* Get(std::string_view column) const {
        if (!fields_) return nullptr;
        const size_t count = fields_->size();
        for (size_t step = 0; step < count; ++step) {
            size_t i = (cursor_ + step) % count;
            if ((*fields_)[i] == column) {
                cursor_ = i + 1;
                return &cells_[i];
            }
        }
        return nullptr;
    }
    const Fields& FieldNames() const {
        static const Fields none;
        return fields_ ? *fields_ : none;
    }
    const std::vector<std::string_view>& Cells() const { return cells_; }

  private:
    std::shared_ptr<const Fields> fields_;
    std::vector<std::string_view> cells_;
    mutable size_t cursor_ = 0;
};
