// The maintenance list window's row work: flag commands, cell checks, the
// ordering, and saving and removing rows through the list file.
#include <gtest/gtest.h>

#include "adjust/AdjListRows.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

std::vector<MaintenanceItem> Rows(std::initializer_list<const char*> lines) {
    std::vector<MaintenanceItem> rows;
    for (const char* l : lines) rows.push_back(ParseItemLine(l));
    return rows;
}

std::vector<std::string> Lines(const std::vector<MaintenanceItem>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(FormatItemLine(r));
    return out;
}

TEST(AdjListRows, FlagCommands) {
    auto rows = Rows({"BI,ABC,15SEP98,,N", ",,,,N", "DI,ABCDEF,15SEP98,,N", "BI,X,OPT,,Y",
                      "BI,Y,ASX.OPT,,Y", "BI,Z,WNT,,N", "BI,W, ASX.WNT ,,N", "BI,V,OPTX,,N"});
    ChangeADJ(rows, " y ");
    EXPECT_EQ(Lines(rows), (std::vector<std::string>{
                               "BI,ABC,15SEP98,,y,,,,,,", ",,,,N,,,,,,", "DI,ABCDEF,15SEP98,,y,,,,,,",
                               "BI,X,OPT,,y,,,,,,", "BI,Y,ASX.OPT,,y,,,,,,", "BI,Z,WNT,,y,,,,,,",
                               "BI,W,ASX.WNT,,y,,,,,,", "BI,V,OPTX,,y,,,,,,"}));
    auto opt = rows;
    ChangeADJOPT(opt);
    std::string flags;
    for (const auto& r : opt) flags += r.Flag();
    EXPECT_EQ(flags, "YNYDDYYY");
    ChangeADJWNT(rows);  // also a six-character code of another market
    flags.clear();
    for (const auto& r : rows) flags += r.Flag();
    EXPECT_EQ(flags, "YNDYYDDY");

    std::vector<MaintenanceItem> placeholder{PlaceholderRow()};
    ChangeADJ(placeholder, "Y");
    EXPECT_TRUE(IsPlaceholderRow(placeholder[0]));
}

TEST(AdjListRows, CellChecks) {
    struct Case {
        int col;
        std::string typed;
        bool accepted;
        std::string text, title;
    };
    for (const Case& c : {
             Case{1, "BI", false, "BI", "No Edit"},
             Case{2, "abc", true, "ABC", ""},
             Case{2, "a,b", false, "a,b", "Adjustments List"},
             Case{5, "y", true, "y", ""},
             Case{5, "D", true, "D", ""},
             Case{5, "X", false, "X", "Adjustment "},
             Case{5, "YY", false, "YY", "Adjustment "},
             Case{6, "ABC, LTD", false, "ABC, LTD", "Name"},
             Case{6, "ABC LTD", true, "ABC LTD", ""},
             Case{3, "x,", false, "x,", "Adjustments List"},
             Case{9, "12.5", true, "12.5", ""},
         }) {
        CellEditCheck r = CheckCellEdit(c.col, c.typed);
        EXPECT_EQ(r.accepted, c.accepted) << c.col << " " << c.typed;
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.title, c.title);
    }
    EXPECT_EQ(CheckCellEdit(1, "x").message, "This column cannot be edited ");
    EXPECT_EQ(CheckCellEdit(5, "x").message,
              "Adjustment indicator can be Y, N or D\r\n Y = process,  N = do not process and  D = "
              "Delete this from list");
    EXPECT_EQ(CheckCellEdit(6, ",").message, "Commas NOT to be used in Name ");
}

TEST(AdjListRows, SortAdjust) {
    // Every event of one code: by priority, EN and NL last.
    auto sorted = SortAdjust(Rows({"DI,ABC", "BI,ABC", "EN,ABC", "NI,ABC", "PC,ABC", "NL,ABC",
                                   "SP,ABC", "DC,ABC", "NC,ABC"}));
    std::string acts;
    for (const auto& r : sorted) acts += r.Field(kFieldAct) + " ";
    // EN and NL share a key: their order is the gap sort's exact one.
    EXPECT_EQ(acts, "NI NC DC SP BI PC DI EN NL ");

    // Codes in character order within an event; lower-case "bi" after DI;
    // the priority digit counts before the code (11AUX before 1AAA).
    sorted = SortAdjust(Rows({"bi,AAA", "BI,ABD", "BI, ABC ", "DI,ZZZ", "BI,AB", "BI,AAA",
                              "BI,1AUX", "NI,", "NI,A"}));
    EXPECT_EQ(Lines(sorted),
              (std::vector<std::string>{"NI,,,,,,,,,,", "NI,A,,,,,,,,,", "BI,1AUX,,,,,,,,,",
                                        "BI,AAA,,,,,,,,,", "BI,AB,,,,,,,,,", "BI,ABC,,,,,,,,,",
                                        "BI,ABD,,,,,,,,,", "DI,ZZZ,,,,,,,,,", "bi,AAA,,,,,,,,,"}));
    EXPECT_EQ(sorted[5].Field(kFieldCode), "ABC");  // trimmed

    // Two equal rows become one; rows differing by the flag both stay;
    // blanks do not make rows differ.
    sorted = SortAdjust(Rows({"BI,ABC,15SEP98,,Y,05MAR04,1,4", "BI,ABC,15SEP98,,N,05MAR04,1,4",
                              "DI,XYZ,15SEP98,,N,05MAR04,,,5", "DI,XYZ, 15SEP98,,N,05MAR04,,,5 "}));
    EXPECT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[2].Field(kFieldAct), "DI");
    EXPECT_NE(sorted[0].Flag(), sorted[1].Flag());

    // Long codes take part with their first 11 characters; the cell keeps all.
    sorted = SortAdjust(Rows({"BI,ABCDEFGHIJKZ", "BI,ABCDEFGHIJKA"}));
    EXPECT_EQ(sorted[0].Field(kFieldCode), "ABCDEFGHIJKA");  // equal keys exchanged
    // One row or the placeholder: unchanged, blanks and all.
    std::vector<MaintenanceItem> one{PlaceholderRow()};
    one[0].Field(kFieldCode) = " " + one[0].Field(kFieldCode);
    EXPECT_EQ(SortAdjust(one), one);
}

TEST(AdjListRows, DeleteRowsLeavesThePlaceholder) {
    auto rows = Rows({"BI,A", "BI,B", "BI,C"});
    DeleteRows(rows, 2, 2);
    EXPECT_EQ(Lines(rows), (std::vector<std::string>{"BI,A,,,,,,,,,", "BI,C,,,,,,,,,"}));
    DeleteRows(rows, 1, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(IsPlaceholderRow(rows[0]));
}

class AdjListFileTest : public ::testing::Test {
protected:
    AdjListFileTest() { t.UseDefaultFolders(); }
    test::TestContext t;
    const std::string path = "C:\\vornwin\\data\\Adjust.Lst";
    AdjListFile file{path};
    const FileSystem& fs() { return t.ctx.fs(); }
};

TEST_F(AdjListFileTest, SaveTakesInLinesAppendedSinceLoading) {
    t.WriteFile(path, "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nDI,XYZ,15SEP98,,N,05MAR04,,,5,,x,y\r\n");
    auto rows = RowsToShow(file.Load(fs()));
    rows[1].Field(kFieldFlag) = "Y";
    // An update appends while the window is open.
    t.WriteFile(path, t.ReadFile(path) + "SP,NEW,16SEP98,,N,16SEP98,2,1\r\n");
    SaveAdjustments(fs(), file, rows);
    EXPECT_EQ(t.ReadFile(path),
              "BI,ABC,15SEP98,,Y,05MAR04,1,4,,,\r\nDI,XYZ,15SEP98,,Y,05MAR04,,,5,,\r\n"
              "SP,NEW,16SEP98,,N,16SEP98,2,1,,,\r\n");
    EXPECT_EQ(rows.size(), 3u);
    // Taken in once: a second save adds nothing.
    SaveAdjustments(fs(), file, rows);
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(AdjListFileTest, PlaceholderNeverWritten) {
    auto rows = RowsToShow(file.Load(fs()));
    ASSERT_TRUE(IsPlaceholderRow(rows.at(0)));
    SaveAdjustments(fs(), file, rows);
    EXPECT_EQ(t.ReadFile(path), "");
    // Lines appended to the empty list replace the placeholder.
    t.WriteFile(path, "BI,ABC,15SEP98,,N\r\n");
    SaveAdjustments(fs(), file, rows);
    EXPECT_EQ(t.ReadFile(path), "BI,ABC,15SEP98,,N,,,,,,\r\n");
}

TEST_F(AdjListFileTest, RemovingMarkedItems) {
    t.WriteFile(path, "BI,A,,,D\r\nBI,B,,,n\r\nBI,C,,,d\r\n");
    auto rows = RowsToShow(file.Load(fs()));
    EXPECT_TRUE(DeleteAdjustedItems(fs(), file, rows));
    EXPECT_EQ(t.ReadFile(path), "BI,B,,,n,,,,,,\r\n");
    EXPECT_EQ(Lines(rows), std::vector<std::string>{"BI,B,,,n,,,,,,"});
    // A single row not marked D: nothing is written.
    t.WriteFile(path, "changed");
    EXPECT_FALSE(DeleteAdjustedItems(fs(), file, rows));
    EXPECT_EQ(t.ReadFile(path), "changed");
    // Every row D: an empty file and one empty row.
    rows = Rows({"BI,A,,,D", "BI,B,,,D"});
    EXPECT_TRUE(DeleteAdjustedItems(fs(), file, rows));
    EXPECT_EQ(t.ReadFile(path), "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], MaintenanceItem{});
}

}  // namespace
}  // namespace vorn
