// The snapshot window: the lists it opens with, adding, deleting, editing
// and sorting rows, saving and closing, the fetch through a stand-in
// program, and printing the sheet on show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "details/ui/ChtSnap.h"
#include "platform/Clock.h"
#include "platform/qt/QtConvert.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/GridEdit.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// The date matches the "14/3/04" in Snap.Lct, so the stored count of 4 is read as today's count.
class FixedClock : public IClock {
public:
    std::string TodayYmd() const override { return "20040314"; }
    std::string TimeHms() const override { return "143000"; }
};

struct ChtSnapFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    FixedClock clock;

    ChtSnapFixture() {
        t.UseDefaultFolders();
        ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
        // Snap.Lct holds a date and the day's access count, which the title shows and the fetch
        // raises.
        t.WriteFile("C:\\derbo\\Snap.Lct", "14/3/04, 4\r\n");
        t.WriteFile("C:\\vornwin\\Snapshot.Dat", " bhp , s ,extra\r\nxjo,i\r\n");
        std::string twenty;
        for (int i = 1; i <= 20; ++i) twenty += "C" + std::to_string(i) + ",S\r\n";
        // List three starts full at twenty rows, C1 to C20, and Snap2.Dat is never written here.
        t.WriteFile("C:\\vornwin\\Snap3.Dat", twenty);
    }
    std::unique_ptr<ChtSnap> Open() {
        auto w = std::make_unique<ChtSnap>(ctx, SnapshotLinks{});
        // The clock is set before Form_Load because loading reads today's date to pick the access
        // count.
        w->Clock = &clock;
        w->resize(800, 500);
        w->Form_Load();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ChtSnapFixture, OpensTheThreeListsWithTodaysCount) {
    auto w = Open();
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_EQ(ctx.shell.ActiveFormName, "ChtSnap");
    EXPECT_EQ(ctx.shell.HelpContext, "326");
    EXPECT_EQ(FromQString(w->windowTitle()),
              "Current Equity Snapshot                  Times accessed today = 4");
    ASSERT_EQ(w->SS1->count(), 3);
    EXPECT_EQ(w->SS1->tabText(1), "LIST 2");
    EXPECT_EQ(w->Current(), 0);
    Grid& one = *w->Sheets[0];
    EXPECT_EQ(one.Rows(), 2);
    EXPECT_EQ(one.Cols(), 9);
    // The file's " bhp , s ,extra" appears as BHP and S, parsed the same way as ParseSnapList.
    EXPECT_EQ(one.Text(1, 1), "BHP");
    EXPECT_EQ(one.Text(1, 2), "S");
    EXPECT_EQ(one.Text(2, 2), "I");
    EXPECT_EQ(w->Sheets[1]->Rows(), 1);  // a missing list: one blank row
    EXPECT_EQ(w->Sheets[2]->Rows(), 20);
    // Loading leaves all three changed flags false.
    EXPECT_EQ(w->ListChanged, (std::array<bool, 3>{}));

    // Twenty rows refuse one more; so do fifteen; fourteen take one.
    w->ShowSheet(2);
    w->csAdd_Click();
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"Maximum number of stocks for snapshot is 15"});
    Grid& three = *w->Sheets[2];
    // Rows 15 to 20 are selected, so six rows go and 14 remain, which is below the limit.
    three.SelectRange(15, 1, 20, 1);
    w->cdDel_Click();
    EXPECT_EQ(t.messages.shown.back().text, "Delete items 15 to 20");
    EXPECT_EQ(three.Rows(), 14);
    w->csAdd_Click();
    EXPECT_EQ(three.Rows(), 15);
    // There are two messages, the limit and the delete question; the add at 14 rows shows none.
    EXPECT_EQ(t.messages.shown.size(), 2u);
    EXPECT_TRUE(w->ListChanged[2]);

    // Closing with a change writes that list alone.
    w->close();
    QApplication::processEvents();
    // On close only list three, the changed one, is written: Snapshot.Dat keeps its raw text and
    // Snap2.Dat is still not created.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snapshot.Dat"), " bhp , s ,extra\r\nxjo,i\r\n");
    EXPECT_FALSE(t.Exists("C:\\vornwin\\Snap2.Dat"));
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snap3.Dat").substr(0, 12), "C1,S\r\nC2,S\r\n");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ChtSnapFixture, EditingSortingAndDeletingRows) {
    auto w = Open();
    Grid& g = *w->Sheets[0];
    // The added row opens for editing, so CancelEdit ends that edit before the cells are typed
    // into.
    w->csAdd_Click();
    ASSERT_EQ(g.Rows(), 3);
    g.CancelEdit();
    test::EditCell(g, 3, 1, "anz");
    test::EditCell(g, 3, 2, "x");
    EXPECT_EQ(t.messages.shown.back().text, "Must be\nS   for stock or\nI for index ");
    // After the refused tag, the edit is cancelled so that "s" can be typed again.
    g.CancelEdit();
    test::EditCell(g, 3, 2, "s");
    // "abc" in column 4 is emptied with the numeric message, which is why that cell reads ""
    // below.
    test::EditCell(g, 3, 4, "abc");
    EXPECT_EQ(t.messages.shown.back().text, "Must be numeric");
    test::EditCell(g, 3, 5, "1.25");
    QApplication::processEvents();
    EXPECT_EQ(g.Text(3, 1), "ANZ");
    EXPECT_EQ(g.Text(3, 2), "S");
    EXPECT_EQ(g.Text(3, 4), "");
    EXPECT_EQ(g.Text(3, 5), "1.25");

    // The Code heading: the index first, then the stocks by code.
    w->SS1_HeadingClick(1);
    EXPECT_EQ(g.Text(1, 1), "XJO");
    EXPECT_EQ(g.Text(2, 1), "ANZ");
    EXPECT_EQ(g.Text(2, 5), "1.25");  // whole rows move
    EXPECT_EQ(g.Text(3, 1), "BHP");

    // Deleting every row leaves one blank row; Cancel deletes nothing.
    g.SelectRange(1, 1, 3, 1);
    // Answering Cancel to the delete question leaves all three rows.
    t.messages.Answer(mb::Cancel);
    w->cdDel_Click();
    EXPECT_EQ(g.Rows(), 3);
    g.SelectRange(1, 1, 3, 1);
    w->cdDel_Click();
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Text(1, 1), "");

    w->smSave_Click();
    // The one blank row left is not written, so the saved file is empty.
    EXPECT_EQ(t.ReadFile("C:\\vornwin\\Snapshot.Dat"), "");
    EXPECT_EQ(t.notice.shows.back().text, "Saved");
}

TEST_F(ChtSnapFixture, TheFetchFillsTheSheetThroughTheProgram) {
    // The program file only needs to exist; onRun writes Snap.Lst as the run's result.
    t.WriteFile("C:\\derbo\\VRNcomm.exe", "");
    t.processes.onRun = [this](const test::RunCall&) {
        t.WriteFile("C:\\derbo\\Snap.Lst", "BHP,S,143000,,,,1200,900,1235\r\n");
    };
    auto w = Open();
    w->csDrbSnap_Click();
    Grid& g = *w->Sheets[0];
    EXPECT_EQ(g.Text(1, 3), "2:30 PM");
    EXPECT_EQ(g.Text(1, 6), "-0.035");
    // item() counts from zero and past the heading row, so item(0, 5) is the cell that Text(1, 6)
    // reads.
    EXPECT_EQ(g.item(0, 5)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(FromQString(w->windowTitle()),
              "Current Equity Snapshot       Times accessed today = 5");
    // The fetch raises the stored count from 4 to 5, and the title follows it.
    EXPECT_EQ(t.ReadFile("C:\\derbo\\Snap.Lct"), "14/3/04, 5\r\n");

    // The sheet prints with the caption as its title.
    std::vector<std::string> texts;
    // The dialog step only sets one copy, so no real dialog is shown.
    w->printCommand.ShowPrintDialog = [this] { ctx.shell.PrintCopies = 1; };
    ctx.chartsettings.CFont = "Arial";
    // The printer copies its recorded texts into the vector when it is destroyed, so they can be
    // read once csPnt_Click has released it.
    w->printCommand.MakePrinter = [&texts](int) {
        struct Keeping : test::RecordingPicture {
            std::vector<std::string>* out;
            ~Keeping() override { *out = Texts(); }
        };
        auto p = std::make_unique<Keeping>();
        p->out = &texts;
        return std::unique_ptr<IPrinter>(std::move(p));
    };
    w->csPnt_Click();
    ASSERT_FALSE(texts.empty());
    // rfind with position 0 checks that the first text starts with the caption followed by two
    // blanks.
    EXPECT_EQ(texts.front().rfind("Current Equity Snapshot       Times accessed today = 5  ", 0), 0u)
        << texts.front();
    EXPECT_EQ(texts.back(), "VORN Investor Software");
}

}  // namespace
}  // namespace vorn
