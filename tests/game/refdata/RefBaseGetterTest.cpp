/*
 * Checks how the typed getters turn one text cell into a number, string, boolean, enumeration or
 * list, and which bad cells are reported. Each table case builds a fresh row from its text under a
 * fresh log capture, reads it through a lambda and compares both the value and the number of
 * errors. Bad numbers fall back to zero silently, while bad booleans, enumerations and list items
 * give a default and one table error. Two further tests cover the static list getter, which takes
 * a text instead of a column name, and a column that does not exist.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "refdata/RefBase.h"
#include "refdata/RefBoost.h"
#include "refdata/UpgradeLineTypes.h"

namespace {

// A row with one column, "Cell", read by whichever getter a case asks for.
class GetterProbe : public RefBase {
  public:
    explicit GetterProbe(const std::string& cell)
        : text_(cell),
          cells_(std::make_shared<CellMap::Fields>(CellMap::Fields{"Cell"}),
                 std::vector<std::string_view>{text_}) {
        // 7 is the line number that the expected table errors name.
        LoadByLine(cells_, 7);
    }
    // A copy's cells would still view the text of the row it was copied from.
    GetterProbe(const GetterProbe&) = delete;
    ~GetterProbe() override { ClearData(); }

  private:
    // Declared before cells_ because members are initialised in declaration order: the view has to
    // be taken from a finished string.
    std::string text_;  // the cells view it
    CellMap cells_;
};

// The cell's text is appended for each case, so a match also shows that the message quotes the bad
// cell.
const std::string kTableError = "表\"GetterProbe\"：第7行第Cell列数据填写错误: ";

template <typename T>
struct Case {
    std::string cell;
    T expected;
    // This also fixes the total: true means exactly one error line, false means none.
    bool logsTableError;
};

// Reads every case with `read` and checks the value and whether the table error was logged.
template <typename T, typename Read>
void Check(const std::vector<Case<T>>& cases, Read read) {
    for (const auto& c : cases) {
        engine::LogCapture log;
        // Built after the capture, so an error logged while the row loads would count as well.
        GetterProbe row(c.cell);
        EXPECT_EQ(read(row), c.expected) << "cell \"" << c.cell << "\"";
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, kTableError + c.cell), c.logsTableError)
            << "cell \"" << c.cell << "\"";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logsTableError ? 1 : 0);
    }
}

TEST(RefBaseGetters, Numbers) {
    // The whole cell has to be an integer. Blanks around it and a sign are accepted, but trailing
    // letters, a fraction or a comma give 0. 2147483648 is one above the largest 32-bit int and
    // gives 0 instead of wrapping.
    Check<int>({{"12", 12, false},
                {"-7", -7, false},
                {"+3", 3, false},
                {" 42 ", 42, false},
                {"12abc", 0, false},
                {"1.5", 0, false},
                {"1,000", 0, false},
                {"2147483648", 0, false},
                {"", 0, false}},
               [](const GetterProbe& row) { return row.GetInt("Cell"); });
    // Unlike the int getter, this one takes commas and exponents: "1,000.5" reads as 1000.5 and
    // "2e3" as 2000. A trailing letter still spoils the whole cell.
    Check<float>({{"1.5", 1.5f, false},
                  {"-0.25", -0.25f, false},
                  {"1,000.5", 1000.5f, false},
                  {"2e3", 2000.0f, false},
                  {".5", 0.5f, false},
                  {"1,5x", 0.0f, false},
                  {"", 0.0f, false}},
                 [](const GetterProbe& row) { return row.GetFloat("Cell"); });
}

TEST(RefBaseGetters, TextsAndBooleans) {
    Check<std::string>({{"Take-off time: {0}s", "Take-off time: {0}s", false}, {"", "", false}},
                       [](const GetterProbe& row) { return row.GetString("Cell"); });
    // Case is ignored and an empty cell is a silent false; "yes" and "1" are false too, but
    // reported.
    Check<bool>({{"True", true, false},
                 {"false", false, false},
                 {"TRUE", true, false},
                 {"", false, false},
                 {"yes", false, true},
                 {"1", false, true}},
                [](const GetterProbe& row) { return row.GetBool("Cell"); });
}

TEST(RefBaseGetters, Enumerations) {
    // A cell may hold a name in any case or a value's number, so "3" gives Boost_x10. Unknown
    // names, numbers without a value and the empty cell all fall back to Boost_x2 with an error.
    Check<BoostType>({{"Boost_x10", BoostType::Boost_x10, false},
                      {"boost_X1000", BoostType::Boost_x1000, false},
                      {"3", BoostType::Boost_x10, false},
                      {"Boost_x3", BoostType::Boost_x2, true},
                      {"99", BoostType::Boost_x2, true},
                      {"", BoostType::Boost_x2, true}},
                     [](const GetterProbe& row) { return row.GetEnum<BoostType>("Cell"); });
    Check<UsingType>(
        {{"Worker", UsingType::Worker, false},
         {"worker", UsingType::Runway, true},
         {"", UsingType::Runway, true}},
        [](const GetterProbe& row) { return row.GetEnumByExactName<UsingType>("Cell"); });
}

TEST(RefBaseGetters, ListCells) {
    using Ints = std::vector<int>;
    // An empty item is a silent 0 and keeps its place, so "1;;0;4" has four items. A bad item also
    // becomes 0, with one error that quotes the whole cell. An empty cell is an empty list, not a
    // single 0.
    Check<Ints>({{"1;2;3", Ints{1, 2, 3}, false},
                 {"5", Ints{5}, false},
                 {"1;;0;4", Ints{1, 0, 0, 4}, false},
                 {"1;x", Ints{1, 0}, true},
                 {"", Ints{}, false}},
                [](const GetterProbe& row) { return row.GetList<int>("Cell"); });
    using Boosts = std::vector<BoostType>;
    Check<Boosts>({{"boost_x4;Boost_x5", Boosts{BoostType::Boost_x4, BoostType::Boost_x5}, false},
                   {"Boost_x4;nope", Boosts{BoostType::Boost_x4, BoostType::Boost_x2}, true}},
                  [](const GetterProbe& row) { return row.GetList<BoostType>("Cell"); });
    using Doubles = std::vector<double>;
    // 2E+300 is far outside the range of a float, so this fails if doubles are read through one.
    Check<Doubles>({{"1.5;2E+300", Doubles{1.5, 2e300}, false}},
                   [](const GetterProbe& row) { return row.GetList<double>("Cell"); });
}

TEST(RefBaseGetters, ListOfAGivenText) {
    struct TextCase {
        std::string text;
        std::vector<std::string> expected;
        std::string error;  // empty: no error line
    };
    // Here an empty text is an error, unlike an empty list cell, though both give an empty list.
    const std::vector<TextCase> cases = {
        {"a,b,,c", {"a", "b", "", "c"}, ""},
        {"", {}, "原字符串：为空"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(RefBase::GetList<std::string>(c.text, ','), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error.empty() ? 0 : 1);
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        }
    }
    engine::LogCapture log;
    EXPECT_EQ(RefBase::GetList<int>("4,x,6", ','), (std::vector<int>{4, 0, 6}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "字符串转换失败,原字符串为4,x,6"));
}

TEST(RefBaseGetters, MissingColumnLogsAndGivesDefaults) {
    engine::LogCapture log;
    GetterProbe row("1");
    EXPECT_EQ(row.GetInt("Gone"), 0);
    EXPECT_EQ(row.GetFloat("Gone"), 0.0f);
    EXPECT_EQ(row.GetString("Gone"), "");
    EXPECT_FALSE(row.GetBool("Gone"));
    EXPECT_EQ(row.GetEnum<BoostType>("Gone"), BoostType::Boost_x2);
    EXPECT_TRUE(row.GetList<int>("Gone").empty());
    // One error for each of the six reads: a missing column is reported even by the number
    // getters, which keep quiet about a bad cell.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "表\"GetterProbe\"：第7行第Gone列数据填写错误: "));
}

}  // namespace
