// Feeds arbitrary bytes to the table parser and turns the result into rows of every column
// shape: integer and text keys, numbers, enumerations by any-case and by exact name, lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefBoost.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMission.h"
#include "refdata/RefSkill.h"
#include "refdata/RefUpgradeLine.h"
#include "refdata/RefWorld.h"

namespace {

template <typename K, typename T>
void LoadRows(const ParsedTable& table) {
    OrderedMap<K, T> rows;
    D2TableMgr::LoadByTable(rows, table, "fuzz");
    if (rows.size() > table.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Bad cells log a line each; keep the console for the fuzzer's own reports.
    engine::Log::SetConsoleLevel(
        static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedTable table = D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    for (const auto& [firstCell, row] : table) {
        if (row.cells.Cells().size() != row.cells.FieldNames().size()) __builtin_trap();
        for (std::string_view cell : row.cells.Cells()) {
            RefBase::GetList<int>(cell, ';');
            RefBase::GetList<double>(cell, ',');
            RefBase::GetList<BoostType>(cell, ';');
            RefBase::GetList<bool>(cell, ';');
        }
    }
    LoadRows<int, RefWorld>(table);
    LoadRows<int, RefBoost>(table);
    LoadRows<int, RefMission>(table);
    LoadRows<int, RefUpgradeLine>(table);
    LoadRows<int, RefSkill>(table);
    LoadRows<std::string, RefLanguage>(table);
    return 0;
}
