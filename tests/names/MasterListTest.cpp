/*
 * Checks the master list of codes and the update that copies its fields into the name grid. The
 * fixture writes seven master records, the letter index and the code table into the system folder,
 * then reads them with ReadMasterList, so every lookup test works on that one list.
 * LookupMasterName scans from a start record only while the first letter still matches, so the
 * index's start records decide what can be found. UpdateNamesFromMaster brings these together: it
 * needs the list, table and index, looks up each row's code and writes master fields into grid
 * cells according to the keep flags.
 */
#include <gtest/gtest.h>

#include "names/MasterList.h"
#include "names/MasterUpdate.h"
#include "names/MemoryNameGrid.h"
#include "support/MasterListFiles.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::MasterRecord;

// Records grouped by first character; "BZZ" stands after the C group, so a
// scan that went past the B group would find it.
std::vector<std::string> Records() {
    // Record numbers count from 1: 1AB is 1, AAA 2, ANZ 3, BHP 4, BXB 5, CBA 6 and BZZ 7, which is
    // why the index gives B the start 4. BHP's name and details carry outer blanks to show that
    // lookup trims them.
    return {MasterRecord("1AB", "4", "10", "120", "ONE A B LTD"),
            MasterRecord("AAA", "4", "  ", "000", "   ", "  "),
            MasterRecord("ANZ", "4", "07", "410", "A.N.Z. BANKING GROUP", "ORD"),
            MasterRecord("BHP", "4", "05", "007", "  BHP, BILLITON (LTD)  ", " MINING - ORD "),
            MasterRecord("BXB", "4", "12", "300", "BRAMBLES"),
            MasterRecord("CBA", "4", "07", "410", "COMMONWEALTH BANK"),
            MasterRecord("BZZ", "4", "01", "100", "OUT OF ITS GROUP")};
}
// The blanks around the 4 are skipped when the index is parsed, so this reads as 2,4,6.
const char* const kIndex = "2, 4 ,6";  // A 2, B 4, C 6, the rest none

class MasterListTest : public ::testing::Test {
protected:
    // Folders come first because WriteMasterList and ReadMasterList both work in the context's
    // system folder; the ASSERT ends the test at once if the list cannot be read, so every test
    // may dereference list.
    void SetUp() override {
        t.UseDefaultFolders();
        test::WriteMasterList(t, Records(), kIndex);
        list = ReadMasterList(t.ctx);
        ASSERT_TRUE(list);
    }
    test::TestContext t;
    std::optional<MasterList> list;
};

TEST_F(MasterListTest, LooksCodesUpWithinTheirLettersGroup) {
    // Each case gives the typed code, the start record, the expected result, the code as the
    // lookup leaves it and the name expected afterwards.
    struct Case {
        const char* code;
        int start;
        LookupResult result;
        const char* codeAfter;
        const char* name;
    } cases[] = {
        {"bhp", 4, LookupResult::Found, "BHP", "BHP, BILLITON (LTD)"},
        {" BH ", 4, LookupResult::NotFound, "BH", ""},  // BH is not BHP
        {"BXB", 4, LookupResult::Found, "BXB", "BRAMBLES"},  // last of its group
        {"BZZ", 4, LookupResult::NotFound, "BZZ", ""},  // the scan stops at CBA
        {"1AB", 1, LookupResult::Found, "1AB", "ONE A B LTD"},
        {"BHP", 2, LookupResult::NotFound, "BHP", ""},  // a start before the group
        {"cba", 8, LookupResult::Untouched, "CBA", "kept"},  // start past the end
        {"   ", 1, LookupResult::Untouched, "   ", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string code = c.code;
        // A fresh record preset to "kept" tells Untouched, which writes nothing, apart from
        // NotFound, which clears the name to empty.
        MasterName m;
        m.name = "kept";
        // The code is passed by reference: letters come back uppercased and trimmed even when the
        // start lies past the seven records, while an all-blank code is left as it was. For BZZ
        // the scan from 4 passes BHP and BXB and ends at CBA, so record 7 is never reached; from
        // start 2 the first record, AAA, is already outside the B group.
        EXPECT_EQ(LookupMasterName(*list, code, m, c.start), c.result);
        EXPECT_EQ(code, c.codeAfter);
        EXPECT_EQ(m.name, c.name);
    }
}

TEST_F(MasterListTest, DeciphersTheMatchedRecordsFields) {
    std::string code = "BHP";
    MasterName m;
    // BHP is record 4, the index's start for B.
    ASSERT_EQ(LookupMasterName(*list, code, m, 4), LookupResult::Found);
    EXPECT_EQ(m.recType, "4");
    EXPECT_EQ(m.category, "05");
    EXPECT_EQ(m.industryClass, "007");
    EXPECT_EQ(m.name, "BHP, BILLITON (LTD)");  // punctuation kept, blanks around it gone
    EXPECT_EQ(m.details, "MINING - ORD");
    // Blank short fields come back at their full width.
    code = "AAA";
    ASSERT_EQ(LookupMasterName(*list, code, m, 2), LookupResult::Found);
    EXPECT_EQ(m.category, "  ");
    EXPECT_EQ(m.name, "");
}

TEST_F(MasterListTest, CodesListKnowsWhereEachLetterStarts) {
    // Codes keep file order, so index 3 is BHP. LetterStart holds zero-based positions: AAA at 1,
    // CBA at 5, and B ends at 6 because the second B block, BZZ after CBA, is met last; a letter
    // with no codes keeps 0.
    const MasterCodes codes = MasterCodesOf(*list);
    ASSERT_EQ(codes.codes.size(), 7u);
    EXPECT_EQ(codes.codes[3], "BHP");
    EXPECT_EQ(codes.LetterStart[0], 1);  // A
    EXPECT_EQ(codes.LetterStart[1], 6);  // B: the later block, as the list is read
    EXPECT_EQ(codes.LetterStart[2], 5);  // C
    EXPECT_EQ(codes.LetterStart[3], 0);  // D: none
}

TEST(MasterTableTest, TableMustBeAPermutationOfTheSixtyTwo) {
    // A table is accepted with blanks around it and with anything after the first CRLF, which is
    // not read.
    EXPECT_TRUE(ParseNameCodeTables(test::kTestNameTable + "\r\nignored"));
    EXPECT_TRUE(ParseNameCodeTables("  " + test::kTestNameTable + " "));
    std::string duplicate = test::kTestNameTable;
    // Copying one character over its neighbour keeps the length at 62 but repeats one character
    // and drops another.
    duplicate[5] = duplicate[6];
    std::string punctuation = test::kTestNameTable;
    punctuation[0] = '-';
    // Each of these is refused: empty, one character short, a repeated character, a punctuation
    // character, and one character over.
    for (const std::string& bad :
         {std::string(), test::kTestNameTable.substr(1), duplicate, punctuation,
          test::kTestNameTable + "x"}) {
        EXPECT_FALSE(ParseNameCodeTables(bad)) << bad;
    }
    const auto t = ParseNameCodeTables(test::kTestNameTable);
    ASSERT_TRUE(t);
    // Characters map in order to table positions, '0' to position 0 and 'z' to the last, 61; a
    // blank or a byte outside the set gives 0.
    EXPECT_EQ(DecodeNameChar(*t, '0'), test::kTestNameTable[0]);
    EXPECT_EQ(DecodeNameChar(*t, 'z'), test::kTestNameTable[61]);
    EXPECT_EQ(DecodeNameChar(*t, ' '), 0);
    EXPECT_EQ(DecodeNameChar(*t, 200), 0);
}

TEST(MasterIndexTest, ReadsTheStartRecordsOfTheLetters) {
    // Parts are read one per letter: blanks anywhere are dropped, so " 1 2" gives 12; an all-blank
    // part gives 0; digits are read up to the first other character, so "12abc" gives 12; a value
    // past 16 bits gives 0; 2.5 rounds half to even to 2; a sign is kept.
    MasterIndex i = ParseMasterIndex(" 1 2, ,12abc,70000,2.5,-3");
    EXPECT_EQ(i.IndexStart[0], 12);  // blanks skipped everywhere
    EXPECT_EQ(i.IndexStart[1], 0);
    EXPECT_EQ(i.IndexStart[2], 12);
    EXPECT_EQ(i.IndexStart[3], 0);  // beyond a 16-bit integer
    EXPECT_EQ(i.IndexStart[4], 2);  // to the nearest, halves to even
    EXPECT_EQ(i.IndexStart[5], -3);
    EXPECT_FALSE(i.extraParts);
    // 25 commas make 26 parts, one for each letter, which is still within bounds.
    EXPECT_FALSE(ParseMasterIndex(std::string(25, ',')).extraParts);
    EXPECT_TRUE(ParseMasterIndex(std::string(26, ',')).extraParts);  // 27 parts
    // CBA takes the third entry, 12; a code that starts with a digit gets record 1 whatever the
    // index holds.
    EXPECT_EQ(StartRecordOf(i, "CBA"), 12);
    EXPECT_EQ(StartRecordOf(i, "1AB"), 1);
}

// ---- the name grid's update -------------------------------------------------

NameGridRow Row(const std::string& code, const std::string& type, const std::string& cat,
                const std::string& cls, const std::string& name, const std::string& details) {
    // Base is set to a fixed text so the tests can see that the master update leaves that column
    // alone.
    NameGridRow r;
    r.Cell(namecol::Code) = code;
    r.Cell(namecol::Type) = type;
    r.Cell(namecol::Cat) = cat;
    r.Cell(namecol::Class) = cls;
    r.Cell(namecol::Name) = name;
    r.Cell(namecol::Details) = details;
    r.Cell(namecol::Base) = "1.5";
    return r;
}

// The five cells the master update may write, in the same order as the keep flags.
std::vector<std::string> Items(const NameGridRow& r) {
    return {r.Cell(namecol::Type), r.Cell(namecol::Cat), r.Cell(namecol::Class),
            r.Cell(namecol::Name), r.Cell(namecol::Details)};
}

// Deriving from MasterListTest means SetUp has already written the master files that the update
// reads.
class MasterUpdateTest : public MasterListTest {
protected:
    MasterUpdateEnd Update(std::array<bool, 5> keep) {
        // keep[i] true protects the i-th item of Items: that cell is written only when it is
        // empty.
        MasterKeep k;
        k.keep = keep;
        return UpdateNamesFromMaster(t.ctx, grid, k);
    }
    test::MemoryNameGrid grid;
};

TEST_F(MasterUpdateTest, NothingTickedOverwritesWhatTheListFills) {
    // Row 0's code has outer blanks and lower case, yet it still finds BHP.
    grid.rows = {Row(" bhp ", "2", "", "", "Old name", "x"),
                 Row("AAA", "3", "9", "111", "Kept name", "kept"),  // blank master items
                 Row("", "1", "", "", "", ""),                      // no code
                 Row("XYZ", "1", "", "", "Not listed", "")};
    const auto before = grid.rows;
    // An all-false keep array protects nothing.
    EXPECT_EQ(Update({}), MasterUpdateEnd::Done);
    // The master category 05 is written as 5, while the class keeps its three digits 007.
    EXPECT_EQ(Items(grid.rows[0]),
              (std::vector<std::string>{"4", "5", "007", "BHP, BILLITON (LTD)", "MINING - ORD"}));
    EXPECT_EQ(grid.rows[0].Cell(namecol::Code), " bhp ");  // the code is never written
    EXPECT_EQ(grid.rows[0].Cell(namecol::Base), "1.5");
    // Class 000, a blank category and a blank name write nothing; the type does.
    EXPECT_EQ(Items(grid.rows[1]), (std::vector<std::string>{"4", "9", "111", "Kept name", "kept"}));
    // A row with no code and a code that is not in the list both end with their cells as they
    // were.
    EXPECT_EQ(Items(grid.rows[2]), Items(before[2]));
    EXPECT_EQ(Items(grid.rows[3]), Items(before[3]));
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(MasterUpdateTest, TickedItemsAreWrittenOnlyIntoEmptyCells) {
    grid.rows = {Row("BHP", "2", "", "", "Mine", ""), Row("BXB", "", "3", "9", "", "d")};
    // Row 0: the protected type 2 and name stay, the empty protected category becomes 5, class and
    // details are overwritten. Row 1: the empty protected type and name are filled, the protected
    // category 3 stays, class 9 becomes 300, and details d stay because BXB has no details in the
    // master.
    Update({true, true, false, true, false});  // type, category and name protected
    EXPECT_EQ(Items(grid.rows[0]),
              (std::vector<std::string>{"2", "5", "007", "Mine", "MINING - ORD"}));
    EXPECT_EQ(Items(grid.rows[1]), (std::vector<std::string>{"4", "3", "300", "BRAMBLES", "d"}));

    // All five protected: a full row stays, an empty cell is filled.
    grid.rows = {Row("BHP", "2", "1", "2", "Mine", "x"), Row("BHP", "2", "1", "2", "Mine", "")};
    // Every cell of the first row is full, so nothing is written; in the second only the empty
    // details take the master value.
    Update({true, true, true, true, true});
    EXPECT_EQ(Items(grid.rows[0]), (std::vector<std::string>{"2", "1", "2", "Mine", "x"}));
    EXPECT_EQ(Items(grid.rows[1]), (std::vector<std::string>{"2", "1", "2", "Mine", "MINING - ORD"}));
}

TEST_F(MasterUpdateTest, StartRecordsComeFromTheIndex) {
    // No start for A: its codes are skipped; a code starting with a digit is
    // looked up from record 1.
    t.WriteFile(t.ctx.shell.System + kMasterIndexName, "0,4,6\r\n");
    grid.rows = {Row("ANZ", "", "", "", "", ""), Row("1AB", "", "", "", "", "")};
    Update({});
    EXPECT_EQ(grid.rows[0].Cell(namecol::Name), "");
    EXPECT_EQ(grid.rows[1].Cell(namecol::Name), "ONE A B LTD");
    EXPECT_EQ(grid.rows[1].Cell(namecol::Cat), "10");

    // No index at all: only codes that start with a digit are looked up.
    t.ctx.fs().Remove(t.ctx.shell.System + kMasterIndexName);
    grid.rows = {Row("BHP", "", "", "", "", ""), Row("1AB", "", "", "", "", "")};
    Update({});
    EXPECT_EQ(grid.rows[0].Cell(namecol::Name), "");
    EXPECT_EQ(grid.rows[1].Cell(namecol::Name), "ONE A B LTD");
}

TEST_F(MasterUpdateTest, MissingListOrTableAndABadIndexAreReported) {
    grid.rows = {Row("BHP", "", "", "", "", "")};
    const auto before = grid.rows;
    struct Case {
        // Each case removes one master file and expects the same end and one message naming the
        // missing file, with the grid untouched.
        const char* remove;
        MasterUpdateEnd end;
        std::string text, title;
    } cases[] = {
        {kMasterListName, MasterUpdateEnd::NoMasterList,
         "There is no master list (VornName.Mas) in C:\\vornwin\\folder Either download a current "
         "file from the VORN web page or ring VORN ",
         "VORN Master List"},
        {kMasterTableName, MasterUpdateEnd::NoMasterList,
         "There is no master list (VornName.tab) in C:\\vornwin\\folder Either download a current "
         "file from the VORN web page or ring VORN ",
         "VORN Master List"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        // The files are written again each round because the previous round removed one of them.
        test::WriteMasterList(t, Records(), kIndex);
        t.ctx.fs().Remove(t.ctx.shell.System + c.remove);
        t.messages.shown.clear();
        EXPECT_EQ(Update({}), c.end);
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, c.text);
        EXPECT_EQ(t.messages.shown[0].title, c.title);
        EXPECT_EQ(Items(grid.rows[0]), Items(before[0]));
    }
    // A bad table counts as a missing one.
    test::WriteMasterList(t, Records(), kIndex);
    // Four characters are not a permutation of the 62, so the table fails to parse and is reported
    // like a missing one.
    t.WriteFile(t.ctx.shell.System + kMasterTableName, "0123");
    t.messages.shown.clear();
    EXPECT_EQ(Update({}), MasterUpdateEnd::NoMasterList);
    EXPECT_NE(t.messages.Texts().at(0).find("(VornName.tab)"), std::string::npos);

    // An index of 27 parts.
    test::WriteMasterList(t, Records(), "2,4,6" + std::string(24, ','));
    t.messages.shown.clear();
    EXPECT_EQ(Update({}), MasterUpdateEnd::Problem);
    EXPECT_EQ(t.messages.Texts(), (std::vector<std::string>{"There is a problem with the Master list"}));
    EXPECT_EQ(t.messages.shown[0].title, "Master List");
    EXPECT_EQ(Items(grid.rows[0]), Items(before[0]));
    // The busy state is cleared even when the update stops on a problem.
    EXPECT_FALSE(t.busy.busy);
}

}  // namespace
}  // namespace vorn
