// The name file grid's procedures: loading, the column rules, saving with its
// backup, the sorts and the clean-ups, on a grid in memory and real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/RecordIO.h"
#include "names/MemoryNameGrid.h"
#include "names/NameRows.h"
#include "platform/Errors.h"
#include "settings/Settings.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Each record's name is its code plus LTD padded to the 35-character field, and the class pads to
// 3, so rows differ only by code unless a test sets more.
NameRecord Rec(const std::string& code, int type = 4, int cat = 1, const std::string& cls = "   ") {
    NameRecord r;
    r.Code = PadField(code, 6);
    r.RecType = static_cast<std::int16_t>(type);
    r.Category = static_cast<std::int16_t>(cat);
    r.IndClass = PadField(cls, 3);
    r.Name = PadField(code + " LTD", 35);
    return r;
}

struct NameRowsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::MemoryNameGrid grid;
    NameFormState state;
    std::string path;

    NameRowsTest() {
        t.UseDefaultFolders();
        path = NameFilePath(ctx.shell.ChtData);
    }
    // Put writes a name file on disk, Load shows it through ShowNames, and Grid fills rows
    // straight from records without touching any file.
    void Put(const std::vector<NameRecord>& recs) { RewriteRecords(ctx.fs(), path, recs); }
    void Load() { ShowNames(ctx, grid, state); }
    std::vector<NameRecord> Stored() { return ReadNameFile(ctx.fs(), path); }
    std::vector<std::string> StoredCodes() {
        std::vector<std::string> out;
        for (const NameRecord& r : Stored()) out.push_back(Trim(r.Code));
        return out;
    }
    void Grid(const std::vector<NameRecord>& recs) { grid.rows = RowsFromRecords(recs); }
};

TEST_F(NameRowsTest, LoadingShowsTheColumnsAndClearsRemovalMarks) {
    // BHP carries values the grid shows differently: category 120 shows as 0, while class 000 and
    // Base 0 show empty.
    NameRecord a = Rec("BHP", 4, 120, "000");
    a.Base = 0;
    a.Top = 12.5f;
    a.Id = "E";
    NameRecord b = Rec("ANZ", 5, 7, " 12");
    b.Flag = 1;
    NameRecord c = Rec("XYZ", 4, 3, "   ");
    c.Flag = 9;
    Put({a, b, c});
    const std::string before = t.ReadFile(path);
    Load();

    ASSERT_EQ(grid.RowCount(), 3);
    const auto& r1 = grid.rows[0].cells;
    // Cells run Rec, Code, Type, Cat, Class, Name, Details, Base, Top, PF Inc and Id; Top 12.5
    // shows as stored.
    EXPECT_EQ(std::vector<std::string>(r1.begin(), r1.end()),
              (std::vector<std::string>{"1", "BHP", "4", "0", "", "BHP LTD", "", "", "12.5", "",
                                        "E"}));
    EXPECT_EQ(grid.rows[1].Cell(namecol::Class), "012");
    EXPECT_EQ(grid.rows[2].Cell(namecol::Class), "");
    EXPECT_EQ(ctx.data.NameCount, 3);
    // Every removal mark is cleared in the file at once, nothing else changes.
    std::string expected = before;
    // Records are 96 bytes with the flag in the first two bytes, so the second and third records'
    // flags lie at 96 and 192.
    expected[96] = expected[97] = 0;
    expected[192] = expected[193] = 0;
    EXPECT_EQ(t.ReadFile(path), expected);
}

TEST_F(NameRowsTest, AnEmptyNameFileIsNamedAndLeavesTheGrid) {
    // The grid's single row shows it is left as it was when the file holds no records.
    grid.rows.resize(1);
    Load();
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{
                                      "There are no records in C:\\vornwin\\data\\Names.DAT"}));
    EXPECT_EQ(t.messages.shown[0].title, "Name File List");
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_FALSE(t.Exists(path));  // not created by looking
}

TEST_F(NameRowsTest, TypedCellsAreCheckedByColumn) {
    struct Case {
        int col;
        std::string typed;
        bool accepted;
        std::string text, message, caption;
    };
    // Code is uppercased; Type must be 1 to 5 and not empty; Cat 0 to 99; Class is zero-padded to
    // three digits or may be empty; commas are refused in Name and Details, both under the caption
    // Name; Base is not checked here.
    const Case cases[] = {
        {namecol::Code, "bhp", true, "BHP", "", ""},
        {namecol::Type, "5", true, "5", "", ""},
        {namecol::Type, "7", false, "", "Record Type must be either 1,2,3,4 or 5", "Record Type"},
        {namecol::Type, "", false, "", "Record Type must be either 1,2,3,4 or 5", "Record Type"},
        {namecol::Cat, "99", true, "99", "", ""},
        {namecol::Cat, "100", false, "", "Category range 0 - 99", "Category"},
        {namecol::Class, "12", true, "012", "", ""},
        {namecol::Class, "", true, "", "", ""},
        {namecol::Class, "1000", false, "", "Industry Classification range 0  to 999",
         "Industry Classification"},
        {namecol::Name, "BHP, LTD", false, "",
         "Commas NOT to be used in Name or Other Details columns", "Name"},
        {namecol::Details, "A,B", false, "",
         "Commas NOT to be used in Name or Other Details columns", "Name"},
        {namecol::Base, "abc", true, "abc", "", ""},
    };
    for (const Case& c : cases) {
        const NameEditCheck k = CheckNameEdit(c.col, c.typed);
        EXPECT_EQ(k.accepted, c.accepted) << c.col << " " << c.typed;
        // The text is compared only for accepted edits; a refused one carries just its message and
        // caption.
        if (c.accepted) {
            EXPECT_EQ(k.text, c.text) << c.typed;
        }
        EXPECT_EQ(k.message, c.message) << c.typed;
        EXPECT_EQ(k.caption, c.caption) << c.typed;
    }
}

TEST_F(NameRowsTest, ColumnWidthsFromTheStoreOrTheGridWidth) {
    // Stored widths are read in order; columns missing from the list come back 0.
    auto w = NameColumnWidths("1200,800", 10000);
    EXPECT_EQ(w[0], 1200);
    EXPECT_EQ(w[1], 800);
    EXPECT_EQ(w[2], 0);  // keeps its width
    // Empty: a unit of (10000 - 250) / 20 = 487 twips.
    w = NameColumnWidths("  ", 10000);
    // With nothing stored, widths are units of the grid width: Name takes four, 4 × 487 = 1948,
    // and the first column one and a half.
    EXPECT_EQ(w[namecol::Name - 1], 1948);
    EXPECT_EQ(w[0], 730);  // 730.5 to even
    // Formatting joins the widths with commas, the form the first call reads back.
    EXPECT_EQ(FormatNameColumnWidths({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "1,2,3,4,5,6,7,8,9,10");
}

TEST_F(NameRowsTest, DeletingRowsAsksByTheRecNumbersAndRenumbers) {
    std::vector<NameRecord> recs;
    for (int i = 0; i < 10; ++i) recs.push_back(Rec("C" + std::to_string(i)));
    Grid(recs);
    t.messages.Answer(mb::OK);
    // Grid rows 2 to 4 hold C1, C2 and C3; after the delete C4 moves up to row 2, the Rec column
    // runs 1 to 7 again, and the Code cell of row 4 is selected.
    EXPECT_TRUE(DeleteNameRows(ctx, grid, 2, 4));
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{"Delete items 2 to 4 ?"}));
    EXPECT_EQ(t.messages.shown[0].title, "Delete Rows");
    ASSERT_EQ(grid.RowCount(), 7);
    EXPECT_EQ(grid.Text(7, namecol::Rec), "7");
    EXPECT_EQ(grid.Text(2, namecol::Code), "C4");
    EXPECT_EQ(grid.selRow, 4);
    EXPECT_EQ(grid.selCol, namecol::Code);
}

TEST_F(NameRowsTest, SaveWritesTheRowsWithACodeAfterABackup) {
    NameRecord a = Rec("AAA");
    // Fields without a grid column must come through the save from the loaded record.
    a.PctAbove = 7;
    a.BollBelow = 3;
    a.Reserved = 0.25f;
    a.Spare = "xyzxyz";
    a.Base = 1234.5678f;  // shown as 1234.568
    NameRecord b = Rec("BBB");
    b.PctAbove = 9;
    Put({a, b});
    const std::string old = t.ReadFile(path);
    Load();
    // The copied third row gets a blank code and type 0, so it is dropped without a message rather
    // than refused.
    grid.rows.push_back(grid.rows[0]);
    grid.rows[2].Cell(namecol::Code) = "";  // blank code and bad type: dropped
    grid.rows[2].Cell(namecol::Type) = "0";
    // An eight-character code is cut to the six-character field.
    grid.rows[1].Cell(namecol::Code) = "BBBBBBBB";
    grid.rows[1].Cell(namecol::Top) = "2.5";
    state.FileChanged = true;

    // The backup is the old file byte for byte, FileChanged is cleared and one Saved notice is
    // shown.
    ASSERT_TRUE(SaveNames(ctx, grid, state));
    EXPECT_FALSE(state.FileChanged);
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtData + "names.bak"), old);
    const std::vector<NameRecord> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Code, "AAA   ");
    EXPECT_EQ(saved[0].Base, 1234.5678f);  // not edited: the stored value itself
    EXPECT_EQ(saved[0].PctAbove, 7);
    EXPECT_EQ(saved[0].BollBelow, 3);
    EXPECT_EQ(saved[0].Reserved, 0.25f);
    EXPECT_EQ(saved[1].Code, "BBBBBB");
    EXPECT_EQ(saved[1].PctAbove, 9);
    EXPECT_EQ(saved[1].Top, 2.5f);
    ASSERT_EQ(t.notice.shows.size(), 1u);
    EXPECT_EQ(t.notice.shows[0].text, "Saved");
    EXPECT_EQ(grid.RowCount(), 3);  // the grid keeps its rows

    // An edited chart value saves as its text.
    grid.rows[0].Cell(namecol::Base) = "1234.568";
    // 1234.5 is not the text shown for the stored value, so it is parsed and saved as typed.
    grid.rows[0].Cell(namecol::Base) = "1234.5";
    ASSERT_TRUE(SaveNames(ctx, grid, state));
    EXPECT_EQ(Stored()[0].Base, 1234.5f);
}

TEST_F(NameRowsTest, SaveRefusesRowsWithoutCodeOrType) {
    struct Case {
        std::string code, type;
        std::string message;
        int col;
    };
    // A blank code with a valid type, and a code with type 0, are each refused.
    const Case cases[] = {
        {"", "4", "Code must be entered", namecol::Code},
        {"XYZ", "0", "Record Type must be entered", namecol::Type},
    };
    for (const Case& c : cases) {
        // Each case starts from a file holding only OLD, which a refused save must leave as it
        // was.
        Put({Rec("OLD")});
        const std::string old = t.ReadFile(path);
        Grid({Rec("AAA"), Rec("BBB")});
        grid.rows.push_back(grid.rows[0]);
        grid.rows[2].Cell(namecol::Code) = c.code;
        grid.rows[2].Cell(namecol::Type) = c.type;
        t.messages.shown.clear();
        state.FileChanged = true;
        EXPECT_FALSE(SaveNames(ctx, grid, state));
        EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(t.messages.shown[0].title, "Name File");
        // The refusal selects row 3 in the column the message names, leaves the file and keeps
        // FileChanged set.
        EXPECT_EQ(grid.selRow, 3);
        EXPECT_EQ(grid.selCol, c.col);
        EXPECT_EQ(t.ReadFile(path), old);
        EXPECT_TRUE(state.FileChanged);
        // Without the row checks (the warrant removal) the row is written.
        state.SkipRowChecks = true;
        EXPECT_TRUE(SaveNames(ctx, grid, state));
        // Even without the checks the blank-code row is dropped, giving 2 records, while the
        // type-0 row is written, giving 3.
        EXPECT_EQ(Stored().size(), c.code.empty() ? 2u : 3u);
        state.SkipRowChecks = false;
    }
}

TEST_F(NameRowsTest, SaveFailuresLeaveTheNameFile) {
    // No name file: saved without a backup.
    Grid({Rec("AAA")});
    // With no name file to copy, no backup is made.
    ASSERT_TRUE(SaveNames(ctx, grid, state));
    EXPECT_FALSE(t.Exists(ctx.shell.ChtData + "names.bak"));

    // A backup that cannot be written (70): nothing else happens.
    const std::string one = t.ReadFile(path);
    t.WriteFile(ctx.shell.ChtData + "names.bak", "keep");
    // A read-only backup makes the backup step fail, and the save stops before the name file is
    // touched.
    std::filesystem::permissions(t.Host(ctx.shell.ChtData + "names.bak"),
                                 std::filesystem::perms::owner_read);
    Grid({Rec("AAA"), Rec("BBB")});
    state.FileChanged = true;
    EXPECT_FALSE(SaveNames(ctx, grid, state));
    EXPECT_EQ(t.messages.Texts().back(), "70 Cannot continue");
    EXPECT_EQ(t.ReadFile(path), one);
    EXPECT_TRUE(state.FileChanged);
    std::filesystem::permissions(t.Host(ctx.shell.ChtData + "names.bak"),
                                 std::filesystem::perms::owner_all);

    // A write that fails part way (a full disk) leaves the old name file.
    std::vector<NameRecord> many(40, Rec("MANY"));
    Grid(many);
    {
        test::FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveNames(ctx, grid, state));
    }
    EXPECT_EQ(t.messages.Texts().back(), "Unable to save data");
    EXPECT_EQ(t.messages.shown.back().title, "Saving Data");
    EXPECT_EQ(t.ReadFile(path), one);
    EXPECT_TRUE(state.FileChanged);
}

TEST_F(NameRowsTest, SaveRefusesMoreRecordsThanTheFileCanNumber) {
    Put({Rec("OLD")});
    const std::string old = t.ReadFile(path);
    // 32768 rows is one more than a 16-bit signed count holds, so the save is refused with a
    // single message and the file stays.
    grid.rows.assign(32768, RowsFromRecords({Rec("X")})[0]);
    EXPECT_FALSE(SaveNames(ctx, grid, state));
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.ReadFile(path), old);
}

TEST_F(NameRowsTest, SortKeysAndTheExactOrderOfEqualKeys) {
    // Mode 1 keys on the three-digit category, then type, then code; mode 2 on code alone; mode 3
    // on class then code. Each key is padded to 12 characters, as 005, 4, XYZ and five blanks
    // shows.
    EXPECT_EQ(NameSortKey(Rec("XYZ", 4, 5), 1), "0054XYZ     ");
    EXPECT_EQ(NameSortKey(Rec("ABC", 1, 12), 1), "0121ABC     ");
    EXPECT_EQ(NameSortKey(Rec("ABC", 1, 12, "023"), 3), "023ABC      ");
    EXPECT_EQ(NameSortKey(Rec("ABCDEF", 1, 12), 2), "ABCDEF      ");

    // Sort by category over the grid; the band fields go with their rows.
    std::vector<NameRecord> recs = {Rec("ABC", 4, 12), Rec("XYZ", 4, 5), Rec("BHP", 4, 5),
                                    Rec("AAA", 4, 5)};
    // ABC has category 12 and the rest 5, so ABC goes last and AAA, BHP, XYZ follow code order;
    // PctAbove shows the stored fields move with their rows.
    recs[0].PctAbove = 12;
    recs[1].PctAbove = 5;
    Grid(recs);
    state.SortMode = 1;
    // The sorted records go to Temp.Wk2, named in ShowFileName, and the change is marked; the name
    // file itself is not written.
    SortNames(ctx, grid, state);
    EXPECT_EQ(grid.Codes(), (std::vector<std::string>{"AAA", "BHP", "XYZ", "ABC"}));
    EXPECT_EQ(grid.rows[2].fields.PctAbove, 5);
    EXPECT_EQ(grid.rows[3].fields.PctAbove, 12);
    EXPECT_EQ(grid.Text(4, namecol::Rec), "4");
    EXPECT_TRUE(state.FileChanged);
    EXPECT_EQ(state.ShowFileName, "Temp.Wk2");
    EXPECT_EQ(ReadNameFile(ctx.fs(), ctx.shell.ChtData + "Temp.Wk2").size(), 4u);
    EXPECT_FALSE(t.Exists(path));  // the name file waits for a save

    // Five rows of one key come out in the order the gaps leave them.
    std::vector<NameRecord> same;
    // The five records differ only in PctAbove, which records where each one started.
    for (int i = 0; i < 5; ++i) {
        same.push_back(Rec("SAME"));
        same.back().PctAbove = static_cast<std::int16_t>(i);
    }
    Grid(same);
    state.SortMode = 2;
    SortNames(ctx, grid, state);
    std::vector<int> bands;
    for (const NameGridRow& r : grid.rows) bands.push_back(r.fields.PctAbove);
    // The sort does not keep equal keys in their first order, so the exact order 1, 0, 2, 4, 3 is
    // pinned.
    EXPECT_EQ(bands, (std::vector<int>{1, 0, 2, 4, 3}));
}

TEST_F(NameRowsTest, DuplicatesKeepTheFirstOfEachCode) {
    // Six rows reduce to two: the extra BBBs, the extra AAA and the blank-code row are removed,
    // four in all, and the result comes back in code order.
    Grid({Rec("BBB"), Rec("AAA"), Rec("BBB"), Rec(""), Rec("AAA"), Rec("BBB")});
    t.messages.Answer(mb::Yes);
    RemoveDuplicateNames(ctx, grid, state);
    EXPECT_EQ(grid.Codes(), (std::vector<std::string>{"AAA", "BBB"}));
    EXPECT_EQ(t.messages.Texts().back(), "4 duplicate entries removed");
    EXPECT_EQ(t.messages.shown.back().title, "Name File");

    // No leaves everything.
    Grid({Rec("BBB"), Rec("BBB")});
    // FileChanged is reset first to show that answering No leaves it alone.
    state.FileChanged = false;
    t.messages.Answer(mb::No);
    RemoveDuplicateNames(ctx, grid, state);
    EXPECT_EQ(grid.Codes(), (std::vector<std::string>{"BBB", "BBB"}));
    EXPECT_FALSE(state.FileChanged);
}

TEST_F(NameRowsTest, WarrantsAreRemovedAndSavedAtOnce) {
    // The ini starts with both Download keys False.
    t.WriteFile(IniPath(ctx), "[Download]\r\nUpdateAll=False\r\nNoWarrants=False\r\n");
    ctx.shell.UpdateAll = false;
    // Only ABCWXX goes; ABCW, ABCDEF and ABCDEG stay beside BHP.
    Put({Rec("ABCWXX", 4, 85), Rec("ABCW", 4, 85), Rec("ABCDEF", 4, 79), Rec("ABCDEG", 4, 90),
         Rec("BHP", 4, 1)});
    Load();
    t.messages.Answer(mb::Yes);
    // After Yes the remaining rows are saved at once, so the file matches the grid without a
    // separate save.
    DeleteWarrants(ctx, grid, state);
    EXPECT_EQ(StoredCodes(), (std::vector<std::string>{"ABCW", "ABCDEF", "ABCDEG", "BHP"}));
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(t.messages.shown.back().text, " Warrants removed");
    EXPECT_TRUE(state.FileChanged);
    EXPECT_FALSE(state.SkipRowChecks);
    EXPECT_TRUE(ctx.shell.UpdateAll && ctx.shell.NoWarrants);
    const std::string ini = t.ReadFile(IniPath(ctx));
    EXPECT_EQ(ReadIni(ctx, "Download", "UpdateAll"), "True");
    EXPECT_EQ(ReadIni(ctx, "Download", "NoWarrants"), "True");
    // Counts occurrences in the ini text, to show each key was replaced where it stood rather than
    // written a second time.
    auto count = [&](const std::string& key) {
        size_t n = 0;
        for (size_t at = ini.find(key); at != std::string::npos; at = ini.find(key, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("UpdateAll"), 1u);
    EXPECT_EQ(count("NoWarrants"), 1u);

    // None left: nothing saved, nothing said.
    const size_t said = t.messages.shown.size();
    // A second run finds no warrants and shows nothing after its question.
    t.messages.Answer(mb::Yes);
    DeleteWarrants(ctx, grid, state);
    EXPECT_EQ(t.messages.shown.size(), said + 1);  // the question only
}

TEST_F(NameRowsTest, CleanUpsChangeCellsOnly) {
    Grid({Rec("ABC", 4, 1, "023"), Rec("ABCO", 4, 1), Rec("ABCP", 4, 1, "045"), Rec("XYZW"),
          Rec("AB"), Rec("ABDX")});
    // ABCO, which has no class, takes 023 from ABC, whose code is its first three letters; ABCP
    // keeps its own 045, and XYZW, AB and ABDX stay empty.
    EXPECT_TRUE(FillClassesFromStock(grid));
    std::vector<std::string> classes;
    for (const NameGridRow& r : grid.rows) classes.push_back(r.Cell(namecol::Class));
    EXPECT_EQ(classes, (std::vector<std::string>{"023", "023", "045", "", "", ""}));

    struct Case {
        std::string in, out;
    };
    // Only the first character of each blank-separated word stays upper case and every other
    // character is lowered; outer blanks are trimmed and inner ones kept.
    for (const Case& c : std::vector<Case>{{"A.B.C. CORP", "A.b.c. Corp"},
                                           {"  ABC BANK", "Abc Bank"},
                                           {"(NEW)  MINING", "(new)  Mining"},
                                           {"", ""}})
        EXPECT_EQ(TitleCase(c.in), c.out) << c.in;

    grid.rows[0].Cell(namecol::Name) = "**EXPIRED**";
    grid.rows[1].Cell(namecol::Details) = "**EXPIRED**";
    grid.rows[2].Cell(namecol::Name) = "**expired**";
    // Only an exact upper-case **EXPIRED** in the Name column counts; that row stays in the grid
    // with its Code and Rec cells cleared.
    RemoveExpiredOptions(grid);
    EXPECT_EQ(grid.Codes(), (std::vector<std::string>{"", "ABCO", "ABCP", "XYZW", "AB", "ABDX"}));
    EXPECT_EQ(grid.rows[0].Cell(namecol::Rec), "");

    grid.rows[1].Cell(namecol::Base) = "5";
    // After OK, the Base value 5 set on row 2 is cleared.
    t.messages.Answer(mb::OK);
    EXPECT_TRUE(CleanOptionalDetails(ctx, grid));
    EXPECT_EQ(grid.rows[1].Cell(namecol::Base), "");
}

}  // namespace
}  // namespace vorn
