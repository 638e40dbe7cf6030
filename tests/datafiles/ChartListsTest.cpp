/*
 * Tests the chart list files: the file name and title of each list, reading eight-byte entries,
 * and CheckSubLists, which gives every list's entries the record numbers their codes now have in
 * the name file. Each test writes a name file built with EncodeNameRecord and list files built
 * byte by byte into a TestContext under the default folders. It then runs the code and compares
 * the files byte for byte. Other checks cover the task box's progress, a cancel that takes effect
 * between lists, lists that cannot be rewritten, and the closing message that names the lists left
 * as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "support/Errors.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Builds a name file of one record per code, each kNameRecordLength bytes, with every field other
// than Code left at the NameRecord defaults.
std::string NameBytes(const std::vector<std::string>& codes) {
    std::string b;
    for (const auto& c : codes) {
        NameRecord r;
        r.Code = c;
        std::string one(kNameRecordLength, '\0');
        EncodeNameRecord(r, one.data());
        b += one;
    }
    return b;
}

// A list file written by hand: two bytes of record number, six of code.
std::string ListBytes(const std::vector<std::pair<int, std::string>>& entries) {
    std::string b;
    for (const auto& [n, code] : entries) {
        // Record number low byte first: 300 is written as 0x2C then 0x01.
        b += static_cast<char>(n & 0xff);
        b += static_cast<char>((n >> 8) & 0xff);
        // Spaces are added and the result cut at six, so "BHP" becomes "BHP   " and any longer
        // code loses its tail.
        b += (code + "      ").substr(0, 6);
    }
    return b;
}

class ChartListsTest : public ::testing::Test {
protected:
    ChartListsTest() { tc.UseDefaultFolders(); }
    std::string List(char letter) {
        return "C:\\vornwin\\data\\SubList" + std::string(1, letter) + ".Dat";
    }
    void WriteNames(const std::vector<std::string>& codes) {
        tc.WriteFile("C:\\vornwin\\data\\Names.dat", NameBytes(codes));
    }
    test::TestContext tc;
};

TEST(ChartListNames, LettersFilesAndTitles) {
    const char* files[] = {"SubListA.Dat", "SubListB.Dat", "SubListC.Dat", "SubListD.Dat",
                           "SubListE.Dat", "SubListF.Dat", "SubListG.Dat", "SubListH.Dat",
                           "SubListJ.Dat", "SubListK.Dat", "SubListZ.Dat"};
    for (int i = 0; i < kChartListCount; ++i) EXPECT_EQ(ChartListFileName(i), files[i]);
    EXPECT_EQ(ChartListTitleKey(8), "SubListJ");
    // The scan list has no title key, so it never takes a title from the settings.
    EXPECT_EQ(ChartListTitleKey(kScanListIndex), "");

    test::TestContext tc;
    EXPECT_EQ(ChartListTitle(tc.ctx, 0), "Chart List A");
    EXPECT_EQ(ChartListTitle(tc.ctx, 9), "Chart List K");
    EXPECT_EQ(ChartListTitle(tc.ctx, kScanListIndex), "Chart Scan Results");
    // A title stored under the list's key replaces the "Chart List J" default.
    tc.store.SaveSetting("VORN Investor Software", "VORN Charting System", "SubListJ", "Banks");
    EXPECT_EQ(ChartListTitle(tc.ctx, 8), "Banks");

    // Titles are stored trimmed; the blank title for list J clears the "Banks" saved above, so the
    // default comes back.
    SaveChartListTitle(tc.ctx, 1, "  Miners  ");
    SaveChartListTitle(tc.ctx, 8, "   ");
    EXPECT_EQ(tc.store.GetSetting("VORN Investor Software", "VORN Charting System", "SubListB", ""),
              "Miners");
    EXPECT_EQ(ChartListTitle(tc.ctx, 8), "Chart List J");
}

TEST_F(ChartListsTest, ATwentyByteListHoldsTwoEntries) {
    // Twenty bytes hold two eight-byte entries and four bytes left over, which are ignored. The
    // code is returned still padded to six characters.
    tc.WriteFile(List('A'), ListBytes({{3, "BHP"}, {300, "NAB"}}) + "junk");
    auto entries = ReadChartList(tc.ctx.fs(), List('A'));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].NameRecNo, 300);
    EXPECT_EQ(entries[1].Code, "NAB   ");
    EXPECT_TRUE(ReadChartList(tc.ctx.fs(), List('B')).empty());  // missing: empty
}

TEST_F(ChartListsTest, CheckSubListsRenumbersAgainstTheRewrittenNameFile) {
    // The name file after a rewrite that sorted it, dropped QBE and holds
    // NAB twice.
    WriteNames({"AMP", "ANZ", "BHP", "NAB", "NAB", "WBC"});
    // Renumbering traced against the names AMP=1, ANZ=2, BHP=3, NAB=4, NAB=5, WBC=6: list A
    // becomes WBC 6 and BHP 3. QBE is dropped, and both BHP entries are kept as 3.
    tc.WriteFile(List('A'), ListBytes({{1, "WBC"}, {2, "BHP"}, {3, "QBE"}, {4, "BHP"}}));
    // In list B, NAB takes its first record, 4. "bhp" is dropped because codes match exactly, and
    // AMP becomes 1.
    tc.WriteFile(List('B'), ListBytes({{9, "NAB"}, {9, "bhp"}, {5, "AMP"}}));
    tc.WriteFile(List('C'), ListBytes({{1, "QBE"}, {2, "XYZ"}}));  // all gone
    tc.WriteFile(List('D'), "");
    tc.WriteFile(List('K'), ListBytes({{1, "ANZ"}}) + "abc");  // 11 bytes: one entry
    // The scan results in the order they were found.
    tc.WriteFile(List('Z'), ListBytes({{7, "WBC"}, {3, "QBE"}, {9, "AMP"}, {2, "NAB"}}));
    // Kept so the test can show that a user list whose codes are all gone is left unchanged rather
    // than emptied.
    const std::string listC = tc.ReadFile(List('C'));

    CheckSubLists(tc.ctx);

    EXPECT_EQ(tc.ReadFile(List('A')), ListBytes({{6, "WBC"}, {3, "BHP"}, {3, "BHP"}}));
    EXPECT_EQ(tc.ReadFile(List('B')), ListBytes({{4, "NAB"}, {1, "AMP"}}));
    EXPECT_EQ(tc.ReadFile(List('C')), listC);
    EXPECT_EQ(tc.ReadFile(List('D')), "");
    // A list file that does not exist is not created by the check.
    EXPECT_FALSE(tc.Exists(List('E')));
    // Eleven bytes give one entry; the three extra bytes are not written back.
    EXPECT_EQ(tc.ReadFile(List('K')), ListBytes({{2, "ANZ"}}));
    // The scan list keeps its finding order; only the gone QBE is removed.
    EXPECT_EQ(tc.ReadFile(List('Z')), ListBytes({{6, "WBC"}, {1, "AMP"}, {4, "NAB"}}));

    EXPECT_EQ(tc.ctx.data.NameCount, 6);
    // The task box keeps the caption, shows "COMPLETED" at the end and is hidden again. No message
    // box appears when every list was rewritten.
    EXPECT_EQ(tc.taskBox.caption, "Checking SubLists");
    EXPECT_EQ(tc.taskBox.labels[1], "COMPLETED");
    EXPECT_FALSE(tc.taskBox.shown);
    EXPECT_TRUE(tc.messages.shown.empty());
}

// List Z has no owner to keep a list of gone codes for: it is emptied rather
// than left pointing at the records of other securities.
TEST_F(ChartListsTest, ListZOfGoneCodesIsEmptiedWhereAUserListStays) {
    WriteNames({"AMP", "BHP"});
    tc.WriteFile(List('A'), ListBytes({{3, "QBE"}}));
    tc.WriteFile(List('Z'), ListBytes({{3, "QBE"}, {1, "XYZ"}}));
    EXPECT_TRUE(CheckSubLists(tc.ctx));
    EXPECT_EQ(tc.ReadFile(List('A')), ListBytes({{3, "QBE"}}));
    EXPECT_EQ(tc.ReadFile(List('Z')), "");
}

TEST_F(ChartListsTest, ProgressFollowsTheEntriesOfLongerLists) {
    WriteNames({"AMP", "ANZ", "BHP", "NAB", "WBC"});
    tc.WriteFile(List('A'), ListBytes({{1, "AMP"}, {1, "ANZ"}, {1, "BHP"}, {1, "NAB"}}));
    std::vector<std::string> seen;
    // Records the label, range and value of the task box each time progress is set.
    tc.taskBox.onValue = [&](int v) {
        seen.push_back(tc.taskBox.labels[1] + " " + std::to_string(tc.taskBox.min) + ".." +
                       std::to_string(tc.taskBox.max) + " " + std::to_string(v));
    };
    tc.WriteFile(List('B'), ListBytes({{1, "WBC"}, {1, "NAB"}}));
    CheckSubLists(tc.ctx);
    const std::string a = "C:\\vornwin\\data\\SubListA.Dat";
    const std::string b = "C:\\vornwin\\data\\SubListB.Dat";
    // List A's four entries move the bar once each over 1..4. List B's two entries give a single
    // step on a 1..10 range.
    EXPECT_EQ(seen, (std::vector<std::string>{a + " 1..4 1", a + " 1..4 2", a + " 1..4 3",
                                              a + " 1..4 4", b + " 1..10 1"}));
    // ListCount holds the entry count of the last list renumbered, B.
    EXPECT_EQ(tc.ctx.data.ListCount, 2);
}

TEST_F(ChartListsTest, CancelTakesEffectBetweenLists) {
    WriteNames({"AMP", "BHP"});
    // Every list points BHP at record 9; renumbering makes that 2.
    for (char l : std::string("ABCDEFGHJKZ")) tc.WriteFile(List(l), ListBytes({{9, "BHP"}}));
    // Cancel is pressed while list C is being renumbered; the press is seen
    // when events run after C.
    bool pressed = false;
    // Marks the press only when progress is reported for list C. onDoEvents then turns it into a
    // cancel, so the cancel lands after C is done.
    tc.taskBox.onValue = [&](int) {
        if (tc.taskBox.labels[1].ends_with("SubListC.Dat")) pressed = true;
    };
    tc.host.onDoEvents = [&] {
        if (pressed) tc.ctx.shell.CancelRequested = true;
    };
    // If this stale cancel were honoured, list A would not be renumbered and the check on A, B and
    // C would fail.
    tc.ctx.shell.CancelRequested = true;  // a press left from before is cleared
    CheckSubLists(tc.ctx);
    for (char l : std::string("ABC")) EXPECT_EQ(tc.ReadFile(List(l)), ListBytes({{2, "BHP"}})) << l;
    for (char l : std::string("DEFGHJKZ"))
        EXPECT_EQ(tc.ReadFile(List(l)), ListBytes({{9, "BHP"}})) << l;
    EXPECT_FALSE(tc.taskBox.shown);
}

TEST_F(ChartListsTest, FewerThanTwoNamesChangeNothing) {
    tc.WriteFile(List('A'), ListBytes({{9, "BHP"}, {9, "NAB"}}));
    const std::string before = tc.ReadFile(List('A'));
    // Nothing is read without a name file. With one name the lists stay as they were, though
    // NameCount is still set to 1.
    CheckSubLists(tc.ctx);  // no name file at all: none is created
    EXPECT_FALSE(tc.Exists("C:\\vornwin\\data\\Names.dat"));
    WriteNames({"BHP"});
    CheckSubLists(tc.ctx);
    EXPECT_EQ(tc.ReadFile(List('A')), before);
    EXPECT_EQ(tc.ctx.data.NameCount, 1);
    EXPECT_FALSE(tc.taskBox.shown);
}

TEST_F(ChartListsTest, AListThatCannotBeReplacedStaysWhole) {
    WriteNames({"AMP", "BHP"});
    tc.WriteFile(List('A'), ListBytes({{9, "BHP"}, {8, "AMP"}}));
    tc.WriteFile(List('B'), ListBytes({{9, "AMP"}}));
    const std::string a = tc.ReadFile(List('A')), b = tc.ReadFile(List('B'));
    {
        // The write fails part way, yet the old bytes of both lists survive.
        test::FileSizeLimit limit(4);  // every write of a list fails part way
        EXPECT_NO_THROW(CheckSubLists(tc.ctx));
    }
    EXPECT_EQ(tc.ReadFile(List('A')), a);
    EXPECT_EQ(tc.ReadFile(List('B')), b);
    {
        test::RefusingFolder refuse(tc.Host("C:\\vornwin\\data"));
        // Everything below runs only where the folder really refuses writes.
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        EXPECT_NO_THROW(CheckSubLists(tc.ctx));  // not reported; the run goes on
    }
    EXPECT_EQ(tc.ReadFile(List('A')), a);
    EXPECT_EQ(tc.ReadFile(List('B')), b);
    EXPECT_EQ(tc.taskBox.labels[1], "COMPLETED");
    EXPECT_FALSE(tc.taskBox.shown);
}

TEST_F(ChartListsTest, ReadOnlyListIsKept) {
    // Refused by the file's mode, for root as well; the other lists are renumbered.
    WriteNames({"AMP", "BHP"});
    tc.WriteFile(List('A'), ListBytes({{9, "BHP"}, {8, "AMP"}}));
    tc.WriteFile(List('B'), ListBytes({{9, "AMP"}}));
    const std::string a = tc.ReadFile(List('A'));
    // With only the owner's read bit, the direct WriteChartList call must fail with
    // PermissionDenied. That proves the refusal is in place before CheckSubLists runs.
    std::filesystem::permissions(tc.Host(List('A')), std::filesystem::perms::owner_read);
    EXPECT_EQ(test::ErrorOf([&] { WriteChartList(tc.ctx.fs(), List('A'), {}); }),
              err::PermissionDenied);
    EXPECT_NO_THROW(CheckSubLists(tc.ctx));
    EXPECT_EQ(tc.ReadFile(List('A')), a);
    // List B is still renumbered: AMP is record 1.
    EXPECT_EQ(tc.ReadFile(List('B')), ListBytes({{1, "AMP"}}));
    // The list left as it was is named at the end.
    ASSERT_EQ(tc.messages.Texts(), std::vector<std::string>{
                                       "These chart lists were left as they were:\r\n" +
                                       List('A') + " cannot be written (Permission denied)"});
    EXPECT_EQ(tc.messages.shown[0].title, "Checking SubLists");
}

TEST_F(ChartListsTest, AListTooLongForItsCountIsNamedAndLeftAlone) {
    WriteNames({"AMP", "BHP"});
    tc.WriteFile(List('A'), ListBytes({{9, "BHP"}}));
    // 40,000 entries: beyond the 16-bit count of every reader.
    std::string big;
    // 40,000 eight-byte entries make 320,000 bytes. List B is named in the message and kept, while
    // A and C on either side are still renumbered.
    for (int k = 0; k < 40000; ++k) big += ListBytes({{9, "AMP"}});
    tc.WriteFile(List('B'), big);
    tc.WriteFile(List('C'), ListBytes({{9, "AMP"}}));

    CheckSubLists(tc.ctx);
    EXPECT_EQ(tc.ReadFile(List('A')), ListBytes({{2, "BHP"}}));
    EXPECT_EQ(tc.ReadFile(List('B')), big);
    EXPECT_EQ(tc.ReadFile(List('C')), ListBytes({{1, "AMP"}}));
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "These chart lists were left as they were:\r\n" +
                                             List('B') + " holds more than 32,767 entries");
    EXPECT_EQ(tc.messages.shown[0].title, "Checking SubLists");
}

}  // namespace
}  // namespace vorn
