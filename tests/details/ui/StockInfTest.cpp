// The security details window: the chart's security (mode 90), a typed
// code, the transfer choice for the fundamentals table (mode 95), the
// closing without a header file (9898), its kept layout and the redraw it
// asks of an open chart window only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTreeWidget>
#include <memory>

#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "details/ui/StockInf.h"
#include "platform/Text.h"
#include "platform/qt/QtConvert.h"
#include "support/FakeChartWindow.h"
#include "support/TestContext.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

// Heading counts columns from 1, as Cols does.
struct Table : IDetailsTable {
    std::string code = "BHP";
    // Description and Type match header labels at columns 2 and 3. "Price $" matches no label, and
    // no table heading reads "Last Price".
    std::vector<std::string> headings = {"Code", "Description", "Type", "Price $"};
    std::string ActiveCode() const override { return code; }
    int Cols() const override { return int(headings.size()); }
    std::string Heading(int col) const override { return headings[size_t(col - 1)]; }
};

struct StockInfTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string sys = "C:\\derbo\\System\\";
    Table table;
    StockInfTest() {
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        ctx.shell.DownloadSystemFolder = sys;
        t.WriteFile(sys + kDetailsHeaderName, " 3\r\nCode\r\nDescription\r\nType\r\n");
        t.WriteFile(sys + kDetailsFileName, EncodeDetailsRecord("ANZ", "ANZ BANK,ORD") +
                                                EncodeDetailsRecord("BHP", "BHP LTD,ORD"));
        t.WriteFile(sys + kDetailsIndexName, "A,1\r\nB,2\r\n");
        std::vector<PriceRecord> prices(2);
        // The first record keeps its default close. The second, 12.3456, is the last close and
        // gives the Last Price.
        prices[1].Close = 12.3456f;
        RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, "BHP"), prices);
    }
    // CallerCode is set before the window is built because loading reads the mode. Activation
    // follows showing, as it would on screen.
    std::unique_ptr<StockInf> Open(Caller mode, const IDetailsTable* tbl = nullptr) {
        ctx.shell.CallerCode = mode;
        auto w = std::make_unique<StockInf>(ctx, tbl);
        w->Form_Load();
        test::ShowAndSettle(*w);
        w->Form_Activate();
        return w;
    }
    // Each row becomes "label=value" with trailing blanks cut, because the last field keeps the
    // blanks that fill it.
    std::vector<std::string> Rows(const StockInf& w) {
        std::vector<std::string> rows;
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = w.ListView1->topLevelItem(i);
            rows.push_back(FromQString(it->text(0)) + "=" + RTrim(FromQString(it->text(1))));
        }
        return rows;
    }
    QTreeWidgetItem* Row(const StockInf& w, const std::string& label) {
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
            if (FromQString(w.ListView1->topLevelItem(i)->text(0)) == label)
                return w.ListView1->topLevelItem(i);
        return nullptr;
    }
};

TEST_F(StockInfTest, ShowsTheChartsSecurityAndTypedCodes) {
    // The code is padded to six in the name record, and the window shows it trimmed.
    ctx.data.NameRec.Code = "BHP   ";
    auto w = Open(stockmode::Chart);
    EXPECT_TRUE(test::FrameOnScreen(*w));
    EXPECT_EQ(ctx.shell.HelpContext, "230");
    EXPECT_EQ(FromQString(w->Text1->text()), "BHP");
    EXPECT_EQ(Rows(*w), (std::vector<std::string>{"Code=BHP", "Description=BHP LTD", "Type=ORD",
                                                  "Last Price=12.346", "Yield %="}));
    EXPECT_FLOAT_EQ(w->LastClose(), 12.3456f);
    // The window holds its own last close and leaves the chart's value unchanged.
    EXPECT_EQ(ctx.chart.LastClose, 0.0f);  // the chart's own stays

    w->Text1->setText(QStringLiteral("anz"));
    // Return in the code box runs the lookup: "anz" is capitalised, ANZ has no price file so it
    // shows .00, and the code is left selected.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w->Text1, &enter);
    EXPECT_EQ(FromQString(w->Text1->text()), "ANZ");
    EXPECT_EQ(Rows(*w)[1], "Description=ANZ BANK");
    EXPECT_EQ(Rows(*w)[3], "Last Price=.00");
    EXPECT_EQ(w->Text1->selectedText(), w->Text1->text());

    w->Text1->setText(QStringLiteral("xyz"));
    w->GetStockDetails();
    // An unknown code gives one row with an empty value.
    EXPECT_EQ(Rows(*w), std::vector<std::string>{"NO DATA FOR XYZ="});

    // A click does nothing beside the chart; activation follows the chart.
    t.messages.shown.clear();
    w->ListView1_ItemClick(w->ListView1->topLevelItem(0));
    EXPECT_TRUE(t.messages.shown.empty());
    ctx.data.NameRec.Code = "ANZ   ";
    // Activating the window again reloads the code from the chart's name record.
    w->Form_Activate();
    EXPECT_EQ(FromQString(w->Text1->text()), "ANZ");
}

// The last field runs to the record's end in blanks: the list shows its
// value whole, with no "..." after it.
TEST_F(StockInfTest, TheLastValueShowsWithoutAnEllipsis) {
    ctx.data.NameRec.Code = "BHP   ";
    auto w = Open(stockmode::Chart);
    QTreeWidgetItem* type = Row(*w, "Type");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->text(1), QStringLiteral("ORD"));
    // The value counts as shown whole if eliding it to the column width less 8 pixels returns it
    // unchanged.
    const int room = w->ListView1->columnWidth(1) - 8;
    EXPECT_EQ(w->ListView1->fontMetrics().elidedText(type->text(1), Qt::ElideRight, room),
              type->text(1));
}

TEST_F(StockInfTest, ClosingAsksARedrawOnlyOfAnOpenChartWindow) {
    ctx.data.NameRec.Code = "BHP   ";
    {
        auto w = Open(stockmode::Chart);
        w->close();  // no chart window: nothing to ask, nothing loaded
        EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
        EXPECT_EQ(ctx.shell.HelpContext, "410");
    }
    // The fake chart window counts as an open chart window and records each call made to it.
    test::FakeChartWindow chart(ctx);
    // Closing always resets CallerCode to None, and only chart mode asks for one redraw.
    for (Caller mode : {stockmode::Chart, stockmode::Transfer, Caller::None}) {
        chart.calls.clear();
        auto w = Open(mode, &table);
        w->close();
        EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
        EXPECT_EQ(chart.calls.size(), mode == stockmode::Chart ? 1u : 0u) << static_cast<int>(mode);
    }

    // Without a header file the window closes at its first activation, and
    // asks the redraw.
    std::filesystem::remove(t.Host(sys + kDetailsHeaderName));
    chart.calls.clear();
    // With the header gone, Open's activation closes the window before the test sees it.
    auto w = Open(stockmode::Chart);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ctx.shell.CallerCode, Caller::None);
    EXPECT_EQ(chart.calls, std::vector<std::string>{"redraw"});
}

TEST_F(StockInfTest, TransferModePicksTheTablesColumn) {
    auto w = Open(stockmode::Transfer, &table);
    EXPECT_EQ(FromQString(w->Text1->text()), "BHP");
    // A preset 7 shows that a click on a row with no table column resets the choice to 0.
    ctx.details.TransferColumn = 7;
    // "Last Price" and a label heading no column do nothing; the window stays.
    w->ListView1_ItemClick(Row(*w, "Last Price"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(ctx.details.TransferColumn, 0);

    t.messages.Answer(mb::Yes);
    // Yes on the Type row picks table column 3 and hides the window.
    w->ListView1_ItemClick(Row(*w, "Type"));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "Transfer data in Type column to the Other Details column of the Name File");
    EXPECT_EQ(t.messages.shown[0].title, "Copy to Name file");
    EXPECT_EQ(ctx.details.TransferColumn, 3);
    EXPECT_FALSE(w->isVisible());

    auto again = Open(stockmode::Transfer, &table);
    t.messages.Answer(mb::No);
    // No clears the choice to 0, but the window still hides.
    again->ListView1_ItemClick(Row(*again, "Description"));
    EXPECT_EQ(ctx.details.TransferColumn, 0);
    EXPECT_FALSE(again->isVisible());
}

TEST_F(StockInfTest, KeepsItsLayoutInTheSystemFolder) {
    ctx.data.NameRec.Code = "BHP   ";
    // A layout with a zero is rejected, so the window opens at its design size.
    t.WriteFile(sys + kLayoutFileName, "4500\r\n7000\r\n1800\r\n0\r\n");  // a zero: ignored
    auto w = Open(stockmode::Chart);
    const int designWidth = w->width();
    w->ListView1->setColumnWidth(0, 100);
    w->close();
    // Split on '\n' turns four CRLF lines into five pieces, the last one empty. Each kept line
    // still ends in '\r'.
    const std::vector<std::string> lines = Split(t.ReadFile(sys + kLayoutFileName), '\n');
    ASSERT_EQ(lines.size(), 5u);  // four lines and the end
    // The third number is column 0's width in twips.
    EXPECT_EQ(lines[2], std::to_string(int(PixelsToTwipsX(100))) + "\r");

    auto reopened = Open(stockmode::Chart);
    EXPECT_EQ(reopened->ListView1->columnWidth(0), 100);
    // The width is restored through twips, so it may come back one pixel short.
    EXPECT_GE(reopened->width(), designWidth - 1);
}

}  // namespace
}  // namespace vorn
