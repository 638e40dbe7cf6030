/*
 * Tests for the DLList window, which lists the day files in the download folder oldest first and
 * merges them through a replaceable run callback. Each test builds a TestContext with default
 * folders and a fake main window, then writes day files into the download folder. It constructs
 * DLList and drives it through its buttons (Command1 for one day, Command3 for all, Command4 to
 * remove a date, Command2 to close) or through its close box. The run member is swapped for a
 * lambda that records each UpdateRequest and returns an UpdateRunResult. This lets the tests check
 * the order of calls, which entries leave the list, what the status labels say, and when the main
 * window's menus are locked and unlocked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "download/ui/DLList.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtMessages.h"
#include "support/FakeMainWindow.h"
#include "support/FileChangeFaults.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Shared setup: the TestContext supplies the file system and the message recorder, main stands in
// for the window whose menus DLList locks, and dl is the folder the day files are written into.
struct DLListTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    const std::string dl = "C:\\vornwin\\download\\Out\\";
    // Gets one entry each time the window calls UpdateLinks::ShowAdjList, so a test can count how
    // often the adjustment list was asked for.
    std::vector<std::string> adjListShown;
    // The main window pointer is set before any DLList is built, because the window locks that
    // window's menus as soon as it is constructed.
    DLListTest() {
        t.UseDefaultFolders();
        ctx.shell.MainWindow = &main;
        ctx.shell.DataService = 2;
    }
    // Only ShowAdjList is set on the links, so a call to it leaves a trace in adjListShown.
    UpdateLinks Links() {
        UpdateLinks l;
        l.ShowAdjList = [this] { adjListShown.push_back("AdjList"); };
        return l;
    }
    static std::string Text(QLabel* l) { return FromQString(l->text()); }
};

TEST_F(DLListTest, LoadsTheListAndPassesTheWindowChecks) {
    // Name order puts 02JAN04 first, because '0' sorts before '1', but the 1998 file comes out
    // first in the list. So the list follows the date in the name, and the oldest entry is the one
    // chosen and echoed in Label3.
    for (const char* f : {"02JAN04.D", "15SEP98.d"}) t.WriteFile(dl + f, "x");
    ctx.shell.UpdateAll = false;
    ctx.download.AdjustItemsAdded = true;
    DLList w(ctx, Links());
    EXPECT_FALSE(w.ClosedOnLoad());
    EXPECT_EQ(FromQString(w.windowTitle()), "Update AS SELECTED with Downloaded Data");
    EXPECT_EQ(ctx.shell.HelpContext, "323");
    EXPECT_EQ(Text(w.Label4), "C:\\vornwin\\download\\Out\\");
    EXPECT_EQ(Text(w.Label5), "C:\\vornwin\\data\\");
    ASSERT_EQ(w.List1->count(), 2);
    // Entries carry two trailing spaces after the file name, while ChosenFile gives the full path
    // without them.
    EXPECT_EQ(FromQString(w.List1->item(0)->text()), "15SEP98.d  ");
    EXPECT_EQ(Text(w.Label3), "15SEP98.d  ");
    EXPECT_EQ(w.ChosenFile(), dl + "15SEP98.d");
    // The flag is set before the window loads and comes back cleared, so loading resets it.
    EXPECT_FALSE(ctx.download.AdjustItemsAdded);
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));  // locked while the window is open
    EXPECT_TRUE(test::FrameOnScreen(w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(w));

    // A second window built on the same context picks up the changed UpdateAll and uses the other
    // title.
    ctx.shell.UpdateAll = true;
    DLList plain(ctx, Links());
    EXPECT_EQ(FromQString(plain.windowTitle()), "Update with Downloaded Data ");
}

// With an empty download folder, the window reports it, closes during load, gives the menus back
// and leaves the one-day button disabled.
TEST_F(DLListTest, NothingToListClosesOnLoad) {
    DLList w(ctx, Links());
    EXPECT_TRUE(w.ClosedOnLoad());
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{" There are no downloaded files to update. "});
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_FALSE(w.Command1->isEnabled());
}

TEST_F(DLListTest, UpdateAllRunsEachEntryInOrder) {
    // Written out of date order, the three files are run by date. Each request carries the full
    // path, a d/m/yy date taken from the name (05MAR04 gives 5/3/04), and moreFilesFollow set on
    // every file but the last.
    for (const char* f : {"03JAN04.D", "02JAN04.D", "05MAR04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    w.show();
    std::vector<std::tuple<std::string, std::string, bool>> calls;
    // The first two runs neither finish nor remove their entry, yet the pass still goes on to the
    // third file. The finished last run hides the window and unlocks the menus.
    w.run = [&](Context&, IUpdateStatus&, const UpdateRequest& q, UpdateTally&) {
        calls.emplace_back(q.file, q.date, q.moreFilesFollow);
        UpdateRunResult r;
        r.finished = !q.moreFilesFollow;
        r.removeEntry = r.finished;
        return r;
    };
    w.Command3->click();
    EXPECT_EQ(calls, (std::vector<std::tuple<std::string, std::string, bool>>{
                         {dl + "02JAN04.D", "2/1/04", true},
                         {dl + "03JAN04.D", "3/1/04", true},
                         {dl + "05MAR04.D", "5/3/04", false}}));
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(DLListTest, CancelStopsUpdateAllBetweenFiles) {
    for (const char* f : {"03JAN04.D", "02JAN04.D", "05MAR04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    w.show();
    int runs = 0;
    w.run = [&](Context&, IUpdateStatus&, const UpdateRequest&, UpdateTally&) {
        // Closing while a run is in progress does not hide the window. The pass stops before the
        // next file, so runs stays at 1.
        if (++runs == 1) {
            w.close();  // the close box during the pass asks it to stop
            EXPECT_TRUE(w.isVisible());
        }
        return UpdateRunResult{};
    };
    w.Command3->click();
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(w.List1->count(), 2);  // the merged file left the list
    EXPECT_EQ(FromQString(w.List1->item(0)->text()), "03JAN04.D  ");
    // After the cancel, Label2 reports it, Update All can be pressed again, and the cancel button
    // goes back to disabled.
    EXPECT_EQ(Text(w.Label2), "Update All cancelled");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_FALSE(w.CancelButton->isEnabled());
}

TEST_F(DLListTest, ADayLeftUnfinishedStaysListedAndStopsUpdateAll) {
    for (const char* f : {"02JAN04.D", "03JAN04.D", "04JAN04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    w.show();
    int runs = 0;
    w.run = [&](Context&, IUpdateStatus&, const UpdateRequest& q, UpdateTally&) {
        UpdateRunResult r;
        // Run 1 is finished and complete. Run 2 reports unfinished, which also counts as finished,
        // so the pass stops there. The 02JAN04 entry leaves the list and 03JAN04 stays at row 0
        // beside 04JAN04.
        r.unfinished = ++runs >= 2;
        r.finished = !q.moreFilesFollow || r.unfinished;
        return r;
    };
    w.Command3->click();
    EXPECT_EQ(runs, 2);  // the third day waits for the second
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(FromQString(w.List1->item(0)->text()), "03JAN04.D  ");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Command3->isEnabled());

    // "Update 1 Day" on the last entry: the window stays open on the message.
    delete w.List1->takeItem(1);
    w.List1->setCurrentRow(0);
    w.Command1->click();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(DLListTest, UpdateOneDayRemovesTheMergedEntry) {
    for (const char* f : {"02JAN04.D", "03JAN04.D", "04JAN04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    w.show();
    int runs = 0;
    // Command1 is clicked without choosing a row, so it runs the entry chosen on load, as a single
    // file.
    w.run = [&](Context&, IUpdateStatus& s, const UpdateRequest& q, UpdateTally&) {
        ++runs;
        EXPECT_FALSE(q.moreFilesFollow);
        EXPECT_FALSE(w.Command2->isEnabled());  // the buttons wait for the run
        // Status lines written through IUpdateStatus with StatusLine::Step land in Label8[1].
        s.Show(StatusLine::Step, " Data files updated with x");
        UpdateRunResult r;
        r.finished = r.removeEntry = true;
        return r;
    };
    w.Command1->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(w.List1->count(), 2);
    // Once the merged entry is removed, no entry is chosen, so the one-day button turns off while
    // Update All stays available.
    EXPECT_FALSE(w.Command1->isEnabled());  // no entry chosen
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(Text(w.Label8[1]), " Data files updated with x");
    EXPECT_TRUE(w.isVisible());
}

// Counts the paint events of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    // Returning false lets every event still reach the widget, so counting does not change how it
    // paints.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(DLListTest, TheRunsQuestionIsPaintedOverAndTheLastLineShowsTheWholeFile) {
    t.WriteFile(dl + "02JAN04.D", "x");
    DLList w(ctx, Links());
    // Sizing to the minimum hint keeps the label narrow, so the long path below must wrap.
    w.resize(w.minimumSizeHint());
    w.show();
    QApplication::processEvents();
    PaintCounter counter;
    // The filter goes in after the first paint has settled, so it counts only paints caused by the
    // question.
    w.installEventFilter(&counter);
    const std::string last = " Data files updated with " + dl + "02JAN04.D";
    int paintsAfterAnswer = -1;
    w.run = [&](Context& c, IUpdateStatus& s, const UpdateRequest&, UpdateTally&) {
        const int before = counter.paints;
        c.messages().MsgBox("Replace ?", mb::OKCancel, "Update");
        // The run does not return to the event loop, so a positive count here means the window was
        // repainted from inside the message call.
        paintsAfterAnswer = counter.paints - before;  // painted before the run goes on
        s.Show(StatusLine::Step, last);
        return UpdateRunResult{};
    };
    w.Command1->click();
    EXPECT_EQ(t.messages.Texts().back(), "Replace ?");  // the question was asked
    EXPECT_GT(paintsAfterAnswer, 0);
    w.removeEventFilter(&counter);
    // The status line holds the whole file name and wraps to show it.
    QApplication::processEvents();
    QString shown = w.Label8[1]->text();
    // Zero-width spaces are stripped before comparing, so wrap points placed in the shown text
    // cannot make it differ from the path that was set.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(FromQString(shown), last);
    // The label's current height must be enough for its wrapped text at its current width.
    EXPECT_LE(w.Label8[1]->heightForWidth(w.Label8[1]->width()), w.Label8[1]->height());
}

// The question answered, the run goes on without the event loop: the other
// windows of the program the box lay over are painted before it does, once
// the window system has taken the box away, not only the update window.
TEST_F(DLListTest, TheRunsQuestionIsPaintedAwayFromEveryWindowItLayOver) {
    t.WriteFile(dl + "02JAN04.D", "x");
    QWidget below;  // the main window, say, under the question
    below.setObjectName(QStringLiteral("Below"));
    // The window covers the screen inset by 40 pixels on each side, so the question box shown for
    // the update window lies over it.
    below.setGeometry(below.screen()->availableGeometry().adjusted(40, 40, -40, -40));
    test::ShowAndSettle(below);
    DLList w(ctx, Links());
    test::ShowAndSettle(w);
    PaintCounter counter;
    below.installEventFilter(&counter);
    QtMessages boxes;
    int paintsWhenAnswered = -1;
    boxes.onMessage = [&](QMessageBox& box) {
        // The real QMessageBox is answered from a zero-delay timer once the box's own loop runs,
        // and the timer notes below's paint count at that moment.
        QTimer::singleShot(0, &box, [&] {
            paintsWhenAnswered = counter.paints;
            box.button(QMessageBox::Ok)->click();
        });
    };
    ctx.sys.messages = &boxes;
    int paintsAfterAnswer = -1;
    w.run = [&](Context& c, IUpdateStatus&, const UpdateRequest&, UpdateTally&) {
        c.messages().MsgBox(" There is already data on file LATER than this date", mb::OKCancel,
                            "Update");
        paintsAfterAnswer = counter.paints - paintsWhenAnswered;
        return UpdateRunResult{};
    };
    w.Command1->click();
    // The recorder goes back into the context before boxes goes out of scope.
    ctx.sys.messages = &t.messages;
    below.removeEventFilter(&counter);
    EXPECT_GE(paintsWhenAnswered, 0);  // the box was shown and answered
    EXPECT_GT(paintsAfterAnswer, 0);
}

TEST_F(DLListTest, RemoveDateAsksFirst) {
    for (const char* f : {"02JAN04.D", "03JAN04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    // The first answer is No, so the entry and the file both remain. After Yes, the file is
    // deleted from disk, the entry leaves the list, and the next date becomes the chosen one.
    t.messages.Answer(mb::No);
    w.Command4->click();
    EXPECT_EQ(t.messages.shown.back().text, "Remove 02JAN04.D  ");
    EXPECT_EQ(t.messages.shown.back().title, "Remove Date");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_TRUE(t.Exists(dl + "02JAN04.D"));
    t.messages.Answer(mb::Yes);
    w.Command4->click();
    EXPECT_EQ(w.List1->count(), 1);
    EXPECT_FALSE(t.Exists(dl + "02JAN04.D"));
    EXPECT_EQ(Text(w.Label3), "03JAN04.D  ");
}

TEST_F(DLListTest, ADateThatCannotBeRemovedIsNamedAndStaysListed) {
    for (const char* f : {"02JAN04.D", "03JAN04.D"}) t.WriteFile(dl + f, "x");
    DLList w(ctx, Links());
    t.messages.Answer(mb::Yes);
    {
        // Inside this scope the fake makes a file change fail, and failed() confirms that the
        // removal met the failure.
        test::FailingFileChange fail(1);
        w.Command4->click();
        ASSERT_TRUE(fail.failed());
    }
    EXPECT_EQ(t.messages.shown.back().text, dl + "02JAN04.D could not be removed.");
    EXPECT_EQ(t.messages.shown.back().title, "Remove Date");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_TRUE(t.Exists(dl + "02JAN04.D"));
}

TEST_F(DLListTest, CloseAnnouncesNewMaintenanceItems) {
    // The first close has the flag set but no Adjust.Lst, so nothing is said and the flag is still
    // cleared. Once Adjust.Lst exists in the ChtData folder, the close box announces the new items
    // and asks for the list once.
    ctx.shell.DataService = 1;
    t.WriteFile(dl + "02JAN04.D", "x");
    DLList w(ctx, Links());
    w.show();
    ctx.download.AdjustItemsAdded = true;
    w.Command2->click();  // no "Adjust.Lst": nothing said
    EXPECT_TRUE(adjListShown.empty());
    EXPECT_FALSE(ctx.download.AdjustItemsAdded);
    EXPECT_FALSE(w.isVisible());

    t.WriteFile(ctx.shell.ChtData + "Adjust.Lst", "NI,BHP\r\n");
    w.show();
    ctx.download.AdjustItemsAdded = true;
    w.close();  // the close box acts as Close
    EXPECT_EQ(t.messages.Texts().back(),
              "There have been maintenance items added to the Adjustment List");
    EXPECT_EQ(t.messages.shown.back().title, "Adjustment List");
    EXPECT_EQ(adjListShown.size(), 1u);
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
}

}  // namespace
}  // namespace vorn
