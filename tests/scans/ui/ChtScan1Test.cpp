// The chart scan window: its starting state and what closing keeps, a scan
// into the grid, sorting, deleting and the list Z it leaves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "datafiles/ChartLists.h"
#include "platform/qt/Grid.h"
#include "platform/qt/QtConvert.h"
#include "scans/ScanMarket.h"
#include "scans/ui/ScansMenu.h"
#include "scans/ui/chtScan1.h"
#include "settings/Settings.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Opens the chart scan window the way the menu does. WireScansMenu registers handlers on the fake
// host, and the mnuChartScan handler leaves the window in host.shown. The tests close the window
// and reset host.shown before checking what closing kept.
struct ChtScan1Fixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::ScanMarket market{t};
    test::FakeMenuHost host;

    chtScan1* Open() {
        WireScansMenu(ctx, host);
        host.handlers.at("mnuChartScan")();
        auto* w = dynamic_cast<chtScan1*>(host.shown.get());
        // Runs queued events so the window has settled before the test reads it.
        QApplication::processEvents();
        return w;
    }
    std::string ListZPath() const { return ChartListPath(ctx, kScanListIndex); }
};

TEST_F(ChtScan1Fixture, OpensInItsStartingStateAndKeepsItOnClosing) {
    chtScan1* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_TRUE(test::TabOrderFollowsScreen(*w));
    // While open, the window sets the active form name and help context. Closing puts back "" and
    // "99".
    EXPECT_EQ(ctx.shell.ActiveFormName, "Scan1");
    EXPECT_EQ(ctx.shell.HelpContext, "500");
    EXPECT_TRUE(w->Check7->isChecked() && w->Check1->isChecked());
    EXPECT_FALSE(w->Check15->isChecked() || w->Check14->isChecked() || w->Check2->isChecked());
    EXPECT_EQ(w->Text3->text(), "0.50");
    EXPECT_EQ(w->Text2->text(), "5.00");
    EXPECT_FALSE(w->Text6->isEnabled() || w->Text4->isEnabled() || w->Text5->isEnabled());
    EXPECT_FALSE(w->Command3->isEnabled());
    // The grid has nine columns, and column 8 is hidden.
    EXPECT_EQ(w->SS1->Cols(), 9);
    EXPECT_EQ(w->SS1->Text(0, 3), "% +/ -");
    EXPECT_TRUE(w->SS1->isColumnHidden(8));
    // Ticking a box enables its entry box.
    w->Check15->setChecked(true);
    EXPECT_TRUE(w->Text6->isEnabled());
    w->Check15->setChecked(false);

    w->close();
    host.shown.reset();
    // The starting criteria are stored on closing: price range ticked at 0.50 to 5.00, then the
    // other groups' states and values.
    EXPECT_EQ(GetSetting(ctx, "Scan1_Other", ""), " 1,0.50,5.00, 1,10, 0,10, 0,0, 0,0");
    EXPECT_EQ(SplitStoredValue(GetSetting(ctx, "Scan1_Form", "")).size(), 9u);
    EXPECT_FALSE(t.Exists(ListZPath()));  // no scan: list Z untouched
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

TEST_F(ChtScan1Fixture, StoredCriteriaComeBackWithoutTheIndustryClass) {
    // State 0 unticks the price range, the stored prices come back as "5.00" and "0.125", and the
    // class group's tick and id are not restored.
    SaveSetting(ctx, "Scan1_Other", " 0,5,0.125, 1,12, 1,15, 1,4, 1,4");
    chtScan1* w = Open();
    EXPECT_FALSE(w->Check7->isChecked());
    EXPECT_EQ(w->Text3->text(), "5.00");
    EXPECT_EQ(w->Text2->text(), "0.125");
    EXPECT_TRUE(w->Check15->isChecked() && w->Text6->isEnabled());
    EXPECT_EQ(w->Text6->text(), "15");
    EXPECT_TRUE(w->Check8->isChecked() && w->Check16->isChecked());
    EXPECT_FALSE(w->Check14->isChecked());
    EXPECT_EQ(w->Text5->text(), "");
}

TEST_F(ChtScan1Fixture, RefusalsAndTheClassBox) {
    chtScan1* w = Open();
    // A lowest of 6 above the highest of 5.00 is refused before anything runs, so the task box
    // never shows.
    w->Text3->setText("6");
    w->Command1->click();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Invalid price range");
    EXPECT_EQ(t.messages.shown[0].title, "Analysis");
    EXPECT_EQ(t.taskBox.shows, 0);

    w->Check14->setChecked(true);
    w->Text5->setText("7");
    // Losing focus pads a numeric class id to three digits ("7" gives "007"). A non-numeric id is
    // cleared and warned about.
    w->Text5_LostFocus();
    EXPECT_EQ(w->Text5->text(), "007");
    w->Text5->setText("x1");
    w->Text5_LostFocus();
    EXPECT_EQ(w->Text5->text(), "");
    EXPECT_EQ(t.messages.shown.back().text, "Industry Classification ID must be numeric   eg 010");
    EXPECT_EQ(t.messages.shown.back().title, "Chart Scan");
}

TEST_F(ChtScan1Fixture, ScanSortDeleteAndListZ) {
    // NINE rises 9 %, TWELVE 12 % and DOWN falls 3 %, while RSI is built by ScanMarket::Rising.
    market.Add("NINE", {1, 1, 1.09f});
    market.Add("TWELVE", {1, 1, 1.12f});
    market.Add("RSI", test::ScanMarket::Rising(20, 1, 0.01f));
    market.Add("DOWN", {1, 1, 0.97f});
    chtScan1* w = Open();
    ctx.chartsettings.RsiP = 14;  // the test's settings file holds no periods
    w->Text1->setText("5");
    w->Check15->setChecked(true);
    w->Text6->setText("3");
    w->Check13->setChecked(true);
    w->Check9->setChecked(true);
    w->Command1->click();

    Grid& g = *w->SS1;
    // Row 0 holds the headings, so the four hits fill rows 1 to 4.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Text(1, 1), "NINE");
    EXPECT_EQ(g.Text(1, 2), "1.09");
    EXPECT_EQ(g.Text(3, 3), "");
    EXPECT_EQ(g.Text(3, 8), "OB");
    EXPECT_EQ(g.Text(4, 3), "-3");
    EXPECT_EQ(g.Text(4, 9), " 4");
    EXPECT_EQ(g.item(3, 2)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(w->Label8->text(), "20/3/2004");
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_EQ(t.messages.shown.back().title, " Chart Scan");

    // Right-clicking the percentage heading sorts the rows highest first, with RSI's blank between
    // 9 and −3. The red price stays with RSI's row, and the heading row stays black.
    w->SS1_RClick(0, 3);  // the percentage heading
    EXPECT_EQ(g.Text(1, 1), "TWELVE");
    EXPECT_EQ(g.Text(2, 1), "NINE");
    EXPECT_EQ(g.Text(3, 1), "RSI");
    EXPECT_EQ(g.Text(4, 1), "DOWN");
    EXPECT_EQ(g.item(3, 2)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(g.item(0, 2)->foreground().color(), QColor(Qt::black));

    // The report prints the grid's rows.
    std::vector<std::string> printed;
    w->printCommand.ShowPrintDialog = [] {};
    ctx.chartsettings.CFont = "Arial";
    w->printCommand.MakePrinter = [&printed](int) -> std::unique_ptr<IPrinter> {
        // Copies its texts into `printed` when it is destroyed, after the print command has
        // finished with it.
        struct P : test::RecordingPicture {
            explicit P(std::vector<std::string>& out) : out_(out) {}
            ~P() override { out_ = Texts(); }
            std::vector<std::string>& out_;
        };
        return std::make_unique<P>(printed);
    };
    w->Command3->click();
    // 3 heading texts, 8 column headings and 8 cells for each of the 4 rows. Text 11 is therefore
    // the first cell of the first row, which shows that the print follows the sorted grid.
    ASSERT_EQ(printed.size(), 3u + 8 + 4 * 8);
    EXPECT_EQ(printed[11], "TWELVE");

    // Selecting rows 2 and 3 and right-clicking asks to delete them as a range, named by its first
    // and last codes.
    g.SelectRange(2, 1, 3, 1);
    w->SS1_RClick(2, 1);
    EXPECT_EQ(t.messages.shown.back().text, "Delete items NINE to RSI ?");
    EXPECT_EQ(t.messages.shown.back().title, "Delete Rows");
    ASSERT_EQ(g.Rows(), 2);

    w->close();
    host.shown.reset();
    // Closing writes the remaining hits to list Z. TWELVE and DOWN keep the numbers 2 and 4, their
    // places among the added files, so deleted rows leave gaps.
    EXPECT_EQ(t.ReadFile(ListZPath()), test::ChartListBytes({{2, "TWELVE"}, {4, "DOWN"}}));
    ASSERT_FALSE(t.notice.shows.empty());
    EXPECT_EQ(t.notice.shows.back().text, "Saved");
}

TEST_F(ChtScan1Fixture, ACodeStoredInLowerCaseReachesListZInCapitals) {
    // The code is shown as stored in the grid but capitalised in list Z.
    market.Add("abc", {1.00f, 1.00f, 1.10f});
    chtScan1* w = Open();
    w->Command1->click();
    ASSERT_EQ(w->SS1->Rows(), 1);
    EXPECT_EQ(w->SS1->Text(1, 1), "abc");
    w->close();
    host.shown.reset();
    EXPECT_EQ(t.ReadFile(ListZPath()), test::ChartListBytes({{1, "ABC"}}));
}

TEST_F(ChtScan1Fixture, AScanWithoutHitsLeavesListZ) {
    market.Add("FLAT", {1, 1, 1});
    // A list Z written before the window opens must survive a scan with no hits.
    t.WriteFile(ListZPath(), test::ChartListBytes({{7, "OLD"}}));
    chtScan1* w = Open();
    w->Command1->click();
    // The message names the default rise of 10 %. The window records the empty result in NoHits.
    EXPECT_EQ(t.messages.shown.back().text,
              "There were no rises of  10%\n or Buy/Sell Indications ");
    EXPECT_TRUE(w->NoHits);
    w->close();
    host.shown.reset();
    EXPECT_EQ(t.ReadFile(ListZPath()), test::ChartListBytes({{7, "OLD"}}));
}

}  // namespace
}  // namespace vorn
