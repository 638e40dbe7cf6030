// The fundamentals table: its opening (headings, rows, kept widths and
// hidden columns, display size, print font), the failures, what a close
// keeps, the Display and Options commands and the name-file transfer.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "details/Fundamentals.h"
#include "details/ui/DetailsMenu.h"
#include "details/ui/Fundmnt.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "settings/Settings.h"
#include "support/FakeMainWindow.h"
#include "support/TestContext.h"
#include "support/qt/FakeMenuHost.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

struct FundmntTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string sys = "C:\\derbo\\System\\";
    FundmntLinks links;
    FundmntTest() {
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        ctx.shell.DownloadSystemFolder = sys;
        // Sixteen columns are used: Code, then Label 2 to Label 16.
        Header(16);
        // Column 15 holds the dividend.
        t.WriteFile(sys + kDetailsFileName,
                    EncodeDetailsRecord("AAA", "A LTD,ORD,,,,,,,,,,,,.05") +
                        EncodeDetailsRecord("BBB", "B LTD,ORD") +
                        EncodeDetailsRecord("CCC", "C LTD,ORD,,,,,,,,,,,,.05"));
        // Prices 2.5, 1.0 and 0.125 are the divisors for the yields checked below.
        Prices("AAA", 2.5f);
        Prices("BBB", 1.0f);
        Prices("CCC", 0.125f);
        // The name file holds AAA, CCC and QQQ, in that order. BBB is missing from it, and QQQ has
        // no details record.
        std::vector<NameRecord> names(3);
        names[0].Code = "AAA   ";
        names[1].Code = "CCC   ";
        names[2].Code = "QQQ   ";
        RewriteNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData), names);
    }
    // Header(n) writes the count, then Code and Label 2 to Label n. Header(0) gives a table with
    // no data.
    void Header(int columns) {
        std::string text = " " + std::to_string(columns) + "\r\nCode\r\n";
        for (int c = 2; c <= columns; ++c) text += "Label " + std::to_string(c) + "\r\n";
        t.WriteFile(sys + kDetailsHeaderName, text);
    }
    void Prices(const std::string& code, float close) {
        std::vector<PriceRecord> recs(1);
        recs[0].Close = close;
        RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), recs);
    }
    std::unique_ptr<Fundmnt> Open() {
        auto w = std::make_unique<Fundmnt>(ctx, links);
        w->resize(900, 500);
        w->Form_Load();
        QApplication::processEvents();
        return w;
    }
    // Column reads data rows 1 to Rows() of one column, counted from 1 as Text does.
    std::vector<std::string> Column(const Fundmnt& w, int col) {
        std::vector<std::string> texts;
        for (int r = 1; r <= w.SS1->Rows(); ++r) texts.push_back(w.SS1->Text(r, col));
        return texts;
    }
};

TEST_F(FundmntTest, OpensWithTheRowsAndTheKeptLayout) {
    // The kept widths in twips are 120 for column 1, nothing for column 2 and 900 for column 3. Of
    // the hidden columns 1, 3 and 40, column 1 is never hidden and 40 is past the sixteen columns.
    SaveSetting(ctx, kFundWidthsValue, "120,,900");
    SaveSetting(ctx, kFundHiddenValue, " 1, 3, 40,");
    // Zoom 60 is not a size the table offers, so it opens at 100. The second opening shows that 80
    // is kept.
    ctx.shell.Zoom = 60;
    auto w = Open();
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_EQ(FromQString(w->windowTitle()), "Fundamentals");
    EXPECT_EQ(ctx.shell.HelpContext, "230");
    // Opening also sets the print font to Arial 8.
    EXPECT_EQ(ctx.chartsettings.CFont, "Arial");
    EXPECT_EQ(ctx.chartsettings.CFontSize, "8");
    ASSERT_EQ(w->SS1->Cols(), 16);
    EXPECT_EQ(w->SS1->Text(0, 1), "Code");
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
    EXPECT_EQ(w->SS1->Text(1, 2), "A LTD");
    EXPECT_EQ(w->SS1->ColWidthTwips(1), 120);
    EXPECT_EQ(w->SS1->ColWidthTwips(3), 900);
    EXPECT_FALSE(w->SS1->isColumnHidden(0));
    // isColumnHidden counts from zero, so 2 is column 3.
    EXPECT_TRUE(w->SS1->isColumnHidden(2));
    EXPECT_EQ(w->SS1->ActiveRow(), 1);
    EXPECT_EQ(w->SS1->ActiveCol(), 2);
    EXPECT_EQ(w->SS1->Zoom(), 100);  // 60 is no display size of the table
    w->mnSeeAll_Click();  // a hidden column comes back at its width
    // Column 3 reappears at its kept 900 twips, converted to pixels.
    EXPECT_EQ(w->SS1->columnWidth(2), TwipsToPixelsX(900));
    w->close();

    ctx.shell.Zoom = 80;
    EXPECT_EQ(Open()->SS1->Zoom(), 80);
}

TEST_F(FundmntTest, ClosingKeepsWidthsAndHiddenColumns) {
    // With 33 columns, the kept width string must have 33 entries.
    Header(33);
    auto w = Open();
    w->SelFirstCol = w->SelLastCol = 1;
    // Selecting only column 1 hides nothing.
    w->mnHdCol_Click();  // column 1 is never hidden
    EXPECT_FALSE(w->SS1->isColumnHidden(0));
    w->SelFirstCol = 4, w->SelLastCol = 4;
    w->mnHdCol_Click();
    w->SelFirstCol = 7, w->SelLastCol = 7;
    w->mnHdCol_Click();
    w->close();
    // The hidden list holds columns 4 and 7 in this exact text form, and the widths hold one entry
    // per column.
    EXPECT_EQ(GetSetting(ctx, kFundHiddenValue, "?"), " 4, 7,");
    EXPECT_EQ(Split(GetSetting(ctx, kFundWidthsValue, ""), ',').size(), 33u);

    auto again = Open();
    // Column 4 (index 3) opens hidden again from the kept setting.
    EXPECT_TRUE(again->SS1->isColumnHidden(3));
    again->SelFirstCol = 33, again->SelLastCol = 33;
    again->mnHdCol_Click();
    again->close();
    // Hiding column 33 adds it to the kept columns 4 and 7.
    EXPECT_EQ(GetSetting(ctx, kFundHiddenValue, "?"), " 4, 7, 33");

    auto shown = Open();
    // Selecting columns 1 to 3 hides columns 2 and 3 but not column 1.
    shown->SelFirstCol = 1, shown->SelLastCol = 3;
    shown->mnHdCol_Click();
    EXPECT_TRUE(shown->SS1->isColumnHidden(1));
    EXPECT_TRUE(shown->SS1->isColumnHidden(2));
    shown->mnSeeAll_Click();
    for (int c = 0; c < 33; ++c) EXPECT_FALSE(shown->SS1->isColumnHidden(c)) << c;
}

TEST_F(FundmntTest, MissingOrEmptyHeader) {
    Header(0);
    auto w = Open();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "There is no fundamental data");
    EXPECT_EQ(t.messages.shown[0].title, "ASX Security Data");

    // Without a header file the table closes as it becomes active, keeping
    // the stored layout.
    SaveSetting(ctx, kFundWidthsValue, "120,,900");
    // Once the header file is removed, opening the table sets CallerCode to CloseAtOnce.
    std::filesystem::remove(t.Host(sys + kDetailsHeaderName));
    auto gone = Open();
    EXPECT_EQ(ctx.shell.CallerCode, stockmode::CloseAtOnce);
    gone->show();
    gone->Form_Activate();
    EXPECT_FALSE(gone->isVisible());
    // The activation closes the table and resets CallerCode to None.
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(GetSetting(ctx, kFundWidthsValue, ""), "120,,900");
}

TEST_F(FundmntTest, YieldColumnsAndTheirSort) {
    auto w = Open();
    // Two columns are added after the sixteen: price and yield.
    w->mnYCP_Click();
    ASSERT_EQ(w->SS1->Cols(), 18);
    EXPECT_EQ(w->SS1->Text(0, 17), "Price $");
    EXPECT_EQ(w->SS1->Text(0, 18), "Yield %");
    // 0.125 keeps its three decimals, while 2.5 and 1.0 show two.
    EXPECT_EQ(Column(*w, 17), (std::vector<std::string>{"2.50", "1.00", "0.125"}));
    // Yields traced: .05 / 2.5 * 100 = 2 gives "002.0", and .05 / 0.125 * 100 = 40 gives "040.0".
    // BBB has no dividend, so it gets a blank.
    EXPECT_EQ(Column(*w, 18), (std::vector<std::string>{"002.0", "", "040.0"}));
    // The task box is labelled while the yields are worked out and is hidden again afterwards.
    EXPECT_EQ(t.taskBox.labels[1], "Calculating Yields %");
    EXPECT_FALSE(t.taskBox.shown);

    w->SS1_Click(0, 18);
    // The first click on the yield heading puts the highest yield first: CCC 40, AAA 2, then BBB
    // blank.
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"CCC", "AAA", "BBB"}));
    EXPECT_EQ(w->SS1->Text(1, 2), "C LTD");  // whole rows move
    w->SS1_Click(0, 18);
    // A second click gives back AAA, BBB, CCC, and a third click gives the yield order again.
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
    w->SS1_Click(1, 18);  // a data cell sorts nothing
    w->SS1_Click(0, 2);   // nor does another heading
    EXPECT_EQ(Column(*w, 1), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
    w->SS1_Click(0, 18);
    EXPECT_EQ(Column(*w, 1)[0], "CCC");
}

TEST_F(FundmntTest, HighlightedRowsGoToListZ) {
    auto w = Open();
    // All three rows are selected, but only AAA and CCC reach list Z because BBB is missing from
    // the name file.
    w->SS1->SelectRange(1, 1, 3, 2);
    w->mnScanList_Click();
    const auto list = ReadChartList(ctx.fs(), ChartListPath(ctx, kScanListIndex));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Code, "AAA   ");
    // NameRecNo is each code's 1-based position in the name file: AAA 1, CCC 2.
    EXPECT_EQ(list[0].NameRecNo, 1);
    EXPECT_EQ(list[1].Code, "CCC   ");
    EXPECT_EQ(list[1].NameRecNo, 2);
}

TEST_F(FundmntTest, UpdateNameFileCopiesTheChosenColumn) {
    int shown = 0;
    int choice = 3;
    // The callback acts as the details window: it checks that TransferColumn was cleared to 0 and
    // that the active code is AAA, then sets the chosen column.
    links.showStockDetails = [&](const IDetailsTable& table) {
        ++shown;
        EXPECT_EQ(ctx.details.TransferColumn, 0);
        EXPECT_EQ(table.ActiveCode(), "AAA");
        // Column 3 holds the second details field, ORD, for AAA and CCC.
        ctx.details.TransferColumn = choice;
    };
    auto w = Open();
    w->SS1->SetActiveCell(1, 1);
    w->mnUpName_Click();
    // The first message carries the transfer title, and the second reports the count. There are 2
    // records: AAA and CCC, which have details, but not QQQ.
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].title, "Transfer to Name File");
    EXPECT_EQ(t.messages.shown[1].text,
              "The Other Details of 2 records of the Name file were updated.");
    const auto names = ReadNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData));
    // ORD is copied padded to the 15-character Details field.
    EXPECT_EQ(names[0].Details, PadField("ORD", 15));
    EXPECT_EQ(names[1].Details, PadField("ORD", 15));
    // A names.bak copy is made before the name file is rewritten.
    EXPECT_TRUE(t.Exists(ctx.shell.ChtData + "names.bak"));

    // Closed without a choice: nothing is written, whatever was chosen before.
    choice = 0;
    t.messages.shown.clear();
    w->mnUpName_Click();
    // The callback runs again but returns 0, so only the first message appears and nothing is
    // written.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(t.messages.shown.size(), 1u);
}

TEST_F(FundmntTest, TheMenuItemOpensItWithTheMenusLocked) {
    test::FakeMainWindow main;
    ctx.shell.MainWindow = &main;
    test::FakeMenuHost host;
    WireDetailsMenu(ctx, host);
    ASSERT_TRUE(host.handlers.count("mnuFundamtl"));
    // The handler opens the table into host.shown.
    host.handlers["mnuFundamtl"]();
    auto* w = dynamic_cast<Fundmnt*>(host.shown.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SS1->Rows(), 3);
    // While the table is open the main File menu is disabled, and destroying the table enables it
    // again.
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    host.shown.reset();
    EXPECT_TRUE(main.MenuEnabled("mnuFile"));
    // The context must not keep pointing at the local main window once the test ends.
    ctx.shell.MainWindow = nullptr;
}

}  // namespace
}  // namespace vorn
