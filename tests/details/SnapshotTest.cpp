// The snapshot lists: their files, the edit checks, the sort and the saving
// of changed lists.
#include <gtest/gtest.h>

#include "details/Snapshot.h"
#include "details/SnapshotFetch.h"
#include "platform/Errors.h"
#include "support/Faults.h"
#include "support/SnapSheet.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::SnapSheet;

// Trace of the first call: " bhp , s ,x,y" is trimmed and capitalised to BHP and S, and "xjo,i"
// becomes XJO and I. Only the first two fields of a line count.
TEST(SnapshotLists, LinesBecomeRowsAndRowsWithACodeBecomeLines) {
    // Every comma splits; a third field is ignored; a blank line a blank row.
    EXPECT_EQ(ParseSnapList(" bhp , s ,x,y\r\n\r\nnab\r\nxjo,i"),
              (std::vector<SnapRow>{{"BHP", "S"}, {"", ""}, {"NAB", ""}, {"XJO", "I"}}));
    // An empty input gives no rows at all, not the one blank row that an empty line between two
    // line ends gives.
    EXPECT_TRUE(ParseSnapList("").empty());

    // The code in capitals untrimmed, the type trimmed; blank codes are not
    // written; commas, CR and LF never reach a line.
    EXPECT_EQ(FormatSnapList({{" bhp", " s "}, {"  ", "S"}, {"a,n\rz", "s\n"}, {"XJO", ""}}),
              " BHP,S\r\nANZ,S\r\nXJO,\r\n");
}

TEST(SnapshotLists, EditChecksByColumn) {
    // Each case pairs a column and the typed text with the expected verdict and, unless refused,
    // the text the check hands back.
    struct Case {
        int col;
        const char* typed;
        SnapEdit::Verdict verdict;
        const char* kept;
    };
    using V = SnapEdit::Verdict;
    // The code column drops commas, CR and LF and capitalises. The tag is judged trimmed, so " i "
    // passes, but it is kept untrimmed as " I ". Non-numeric text in Latest, Previous or Move is
    // emptied, not refused, while numbers and all-blank text are kept exactly as typed. LastTrade
    // and Volume take any text.
    const Case cases[] = {
        {snapcol::Code, "bhp", V::Accept, "BHP"},
        {snapcol::Code, "b,h\r\np", V::Accept, "BHP"},
        {snapcol::Tag, "s", V::Accept, "S"},
        {snapcol::Tag, " i ", V::Accept, " I "},
        {snapcol::Tag, "", V::Accept, ""},
        {snapcol::Tag, "x", V::Refuse, "X"},
        {snapcol::Tag, "SI", V::Refuse, "SI"},
        {snapcol::Latest, "abc", V::Empty, ""},
        {snapcol::Previous, "1.5x", V::Empty, ""},
        {snapcol::Move, " -0.035 ", V::Accept, " -0.035 "},
        {snapcol::Latest, "  ", V::Accept, "  "},
        {snapcol::LastTrade, "abc", V::Accept, "abc"},
        {snapcol::Volume, "abc", V::Accept, "abc"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.col) + " " + k.typed);
        const SnapEdit e = CheckSnapEdit(k.col, k.typed);
        EXPECT_EQ(e.verdict, k.verdict);
        // A refused edit's text is not compared; only accepted and emptied edits must return the
        // kept text.
        if (k.verdict != V::Refuse) {
            EXPECT_EQ(e.text, k.kept);
        }
    }
    // Each kind of failure carries its own message: a refused tag lists the two letters, and an
    // emptied number asks for a numeric value.
    EXPECT_EQ(CheckSnapEdit(snapcol::Tag, "x").message, "Must be\nS   for stock or\nI for index ");
    EXPECT_EQ(CheckSnapEdit(snapcol::Latest, "x").message, "Must be numeric");
}

TEST(SnapshotLists, TheCodeHeadingSortsIndicesFirstThenByCode) {
    // The rows are numbered from 1 in the order given: NAB 1, BHP 2, XJO 3, the blank row 4 and
    // AAA 5.
    SnapSheet s({{"NAB", "S"}, {"BHP", "S"}, {"XJO", "I"}, {"", ""}, {"AAA", "I"}});
    // Rows by tag, then code: I before S, each by code; the blank row last.
    EXPECT_EQ(SnapSortOrder(s), (std::vector<int>{5, 3, 2, 1, 4}));
    // The same first and last row give the one-row wording; two different rows give the range
    // wording.
    EXPECT_EQ(DeleteRowsQuestion(3, 3), "Delete row 3");
    EXPECT_EQ(DeleteRowsQuestion(2, 5), "Delete items 2 to 5");
}

struct SnapshotSaveTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    // Each test starts from the default folders, where the list files live.
    SnapshotSaveTest() { t.UseDefaultFolders(); }
};

TEST_F(SnapshotSaveTest, OnlyChangedListsAreWrittenAndTheLastStaysOnShow) {
    t.WriteFile("C:\\vornwin\\Snapshot.Dat", "OLD,S\r\n");
    // Only lists two and three are flagged as changed, through the second vector of flags; list
    // three has no rows.
    SnapSheet one({{"BHP", "S"}}), two({{"xjo", "i"}, {"", ""}, {"NAB ", "S"}}), three;
    std::vector<int> shown;
    ASSERT_TRUE(SaveSnapLists(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.System,
                              {&one, &two, &three}, {false, true, true},
                              [&](int n) { shown.push_back(n); }));
    // List one is not flagged, so its old file is left as it was.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snapshot.Dat"), "OLD,S\r\n");
    // "xjo","i" is capitalised, the blank row is not written, and "NAB " keeps its trailing blank
    // because the code is not trimmed on writing.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snap2.Dat"), "XJO,I\r\nNAB ,S\r\n");
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snap3.Dat"), "");
    // The callback gets the zero-based index of each list as it is written, in order.
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    // A single "Saved" notice covers the whole save.
    ASSERT_EQ(t.notice.shows.size(), 1u);
    EXPECT_EQ(t.notice.shows[0].text, "Saved");

    // Read back as the window opens them; a missing file is an empty list.
    EXPECT_EQ(ReadSnapList(ctx.fs(), ctx.shell.System, 1),
              (std::vector<SnapRow>{{"XJO", "I"}, {"NAB", "S"}}));
    t.WriteFile("C:\\vornwin\\Snap3.Dat", "");
    // The file is created and then deleted through its host path, so list index 2 has no file when
    // it is read.
    std::filesystem::remove(t.Host("C:\\vornwin\\Snap3.Dat"));
    EXPECT_TRUE(ReadSnapList(ctx.fs(), ctx.shell.System, 2).empty());
}

TEST_F(SnapshotSaveTest, AFailedWriteNamesTheFileAndSaysNoSaved) {
    // This earlier content must survive the failed write.
    t.WriteFile("C:\\vornwin\\Snap2.Dat", "OLD,S\r\n");
    test::RefusingFolder refusing(t.Host("C:\\vornwin"));
    // Where the platform cannot make the folder refuse writes, the test is skipped instead of
    // failing.
    if (!refusing.active()) GTEST_SKIP() << "cannot make a folder refuse writes here";
    SnapSheet one({{"BHP", "S"}}), two({{"NAB", "S"}}), three;
    // Only list two is flagged, so Snap2.Dat is the only write, and its failure makes the call
    // return false.
    EXPECT_FALSE(SaveSnapLists(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.System,
                               {&one, &two, &three}, {false, true, false}, {}));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // The single message names the full path of the file that failed, there is no "Saved" notice,
    // and the file keeps its old content.
    EXPECT_NE(t.messages.shown[0].text.find("C:\\vornwin\\Snap2.Dat"), std::string::npos);
    EXPECT_EQ(t.messages.shown[0].title, "Snapshot");
    EXPECT_TRUE(t.notice.shows.empty());
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snap2.Dat"), "OLD,S\r\n");
}

}  // namespace
}  // namespace vorn
