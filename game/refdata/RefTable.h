#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "refdata/OrderedMap.h"
#include "refdata/RefBase.h"

// What every row class of a table shares: the static map of the rows in file order, the key
// column and the keyed lookup. A row class derives from RefTable of itself (keyed by int unless
// told otherwise), names its key column in kKeyColumn and reads its own columns in ReadColumns;
// a class that offers GetRef also names its error line in kMissingKeyError.
template <typename Row, typename Key = int>
class RefTable : public RefBase {
  public:
    // Every row, in file order.
    static inline OrderedMap<Key, Row> cacheMap;

    std::string GetFirstKeyName() const override { return std::string(Row::kKeyColumn); }
    void LoadByLine(const CellMap& _value, int _line) final {
        RefBase::LoadByLine(_value, _line);
        static_cast<Row*>(this)->ReadColumns();
    }

    // The row, or nullptr after the class's error line followed by the key.
    static const Row* GetRef(const Key& key) requires requires { Row::kMissingKeyError; }
    {
        if (const Row* row = cacheMap.Find(key)) return row;
        engine::Log::Error(std::string(Row::kMissingKeyError) + KeyText(key));
        return nullptr;
    }

  private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else
            return std::to_string(key);
    }
};
