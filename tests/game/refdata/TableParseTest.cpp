/*
 * Checks how the text of a table is cut into numbered rows of tab-separated cells. Parse runs the
 * parser, Rows flattens its result into strings such as "3:1|x", and two parameterised suites
 * compare these with the expected rows. TableShape holds texts that must parse without a warning
 * or error, with both kinds of line end unless a case opts out. TableFault holds texts that log a
 * message, together with the rows that survive. A final test covers an asset that could not be
 * found.
 */
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "refdata/D2TableMgr.h"

namespace {

ParsedTable Parse(const std::string& text) {
    return D2TableMgr::LoadTableByText("t", text, 2, 3);
}

// Every row as "line:cell|cell|…", in file order.
std::vector<std::string> Rows(const ParsedTable& table) {
    std::vector<std::string> rows;
    for (const auto& [firstCell, row] : table) {
        std::string text = std::to_string(row.line) + ":";
        // The separator goes before every cell but the first, so an empty last cell stays visible:
        // "3:1|x|" is a row of three cells.
        for (size_t i = 0; i < row.cells.Cells().size(); ++i)
            text.append(i ? "|" : "").append(row.cells.Cells()[i]);
        rows.push_back(text);
    }
    return rows;
}

std::string WithCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A last line without a line end stays without one.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A case's description as a test name.
template <typename Info>
std::string CaseName(const Info& info) {
    // GoogleTest accepts only letters, digits and underscores here, and names must be unique
    // within a suite: "no final line end" becomes "no_final_line_end". The cast is needed because
    // isalnum is undefined for negative char values.
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct ShapeCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    // With Windows line ends an empty piece becomes a blank line, which counts.
    bool windowsLineEndsToo = true;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class TableShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TableShape, GivesTheSameCellsWithEitherLineEnd) {
    const ShapeCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(Rows(Parse(c.text)), c.rows);
    if (c.windowsLineEndsToo) {
        // The same rows are expected, so a carriage return may neither stay in the last cell nor
        // shift a line number.
        EXPECT_EQ(Rows(Parse(WithCarriageReturns(c.text))), c.rows);
    }
    // The capture spans both parses, so neither may complain.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parser, TableShape,
    ::testing::Values(
        ShapeCase{"plain", "about\nA\tB\n1\tx\n2\ty\n", {"3:1|x", "4:2|y"}},
        ShapeCase{"no final line end", "about\nA\tB\n1\tx", {"3:1|x"}},
        ShapeCase{"cells and names are trimmed", "about\n A \t B\n1\t  x  \n", {"3:1|x"}},
        ShapeCase{"short row gets empty cells", "about\nA\tB\tC\n1\tx\n", {"3:1|x|"}},
        ShapeCase{"long row keeps the first cells", "about\nA\tB\n1\tx\ty\tz\n", {"3:1|x"}},
        ShapeCase{"one-column table takes one-cell rows", "about\nKey\nalpha\n", {"3:alpha"}},
        ShapeCase{"empty pieces are not lines", "\n\nabout\n\nA\tB\n\n1\tx\n\n", {"3:1|x"}, false},
        ShapeCase{"blank lines keep their number", "about\nA\tB\n \t \n1\tx\n", {"4:1|x"}},
        ShapeCase{"description only", "about\n", {}}, ShapeCase{"nothing", "", {}}),
    CaseName<::testing::TestParamInfo<ShapeCase>>);

struct FaultCase {
    const char* name;
    std::string text;
    engine::LogLevel level;
    std::string message;
    std::vector<std::string> rows;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class TableFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TableFault, LogsItsLineAndKeepsTheRest) {
    const FaultCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(Rows(Parse(c.text)), c.rows);
    EXPECT_TRUE(log.Contains(c.level, c.message)) << c.message;
}

INSTANTIATE_TEST_SUITE_P(Parser, TableFault,
                         ::testing::Values(
                             // A lone carriage return counts as a line, an empty piece does not.
                             FaultCase{"one-cell row after a carriage-return line",
                                       "about\nA\tB\n1\tx\n\r\nlonely\n2\ty\n",
                                       engine::LogLevel::Error,
                                       "这是一个空行,表:t , 行:5",
                                       {"3:1|x", "6:2|y"}},
                             FaultCase{"one-cell row after an empty piece",
                                       "about\nA\tB\n1\tx\n\nlonely\n",
                                       engine::LogLevel::Error,
                                       "这是一个空行,表:t , 行:4",
                                       {"3:1|x"}},
                             FaultCase{"blank field line",
                                       "about\n\r\n1\tx\n2\ty\n",
                                       engine::LogLevel::Error,
                                       "ParseTable fieldCnt null(fieldLine: 2), name: t",
                                       {}},
                             FaultCase{"repeated first cell keeps the later row in place",
                                       "about\nA\tB\n1\tx\n2\ty\n1\tz\n",
                                       engine::LogLevel::Warning,
                                       "ParseTable repeated first cell, name:t, line:5",
                                       {"5:1|z", "4:2|y"}}),
                         CaseName<::testing::TestParamInfo<FaultCase>>);

TEST(Parser, MissingAssetGivesAnEmptyTable) {
    // An absent text is not a failure for the caller, just a table without rows.
    EXPECT_TRUE(D2TableMgr::LoadTable("t", std::nullopt, 2, 3).empty());
}

}  // namespace
