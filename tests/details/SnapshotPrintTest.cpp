// The printed snapshot sheet: lines and pages, columns, bold rows, the
// closing line, and the print command's dialogs, copies and failures.
#include <gtest/gtest.h>

#include "details/SnapshotPrint.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "settings/ChartFont.h"
#include "support/PagePrinter.h"
#include "support/RecordingPicture.h"
#include "support/SnapSheet.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PictureCall;
using test::RecordingPicture;
using test::SnapSheet;

// Text "R" is 12 pixels high at 8.25 points (180 twips): the pitch is 234.
constexpr double kPitch = 234;

// A printer whose twips are its pixels x 15 (8 by 11 inches).
class Printer : public RecordingPicture {
public:
    // 768 by 1056 pixels are 11520 by 15840 twips, the width used below and the page height used
    // in the margin setup.
    Printer() : RecordingPicture(768, 1056) {}
    int failAtPrint = 0;  // fails at the n-th text (0: never)
    void Print(const std::string& text) override {
        // Each text counts down; the nth one throws VbError 482 before it is recorded.
        if (failAtPrint > 0 && --failAtPrint == 0) throw VbError(482, "Printer error");
        RecordingPicture::Print(text);
    }
};

struct Printed {
    int page;
    double line, x;
    std::string text;
    FontSpec font;
};
// The page number goes up at each NewPage, and every Print becomes an entry whose line is its y
// over the pitch.
std::vector<Printed> Layout(const RecordingPicture& p) {
    std::vector<Printed> out;
    int page = 1;
    for (const PictureCall& c : p.calls) {
        if (c.op == "NewPage") ++page;
        if (c.op == "Print") out.push_back({page, c.y1 / kPitch, c.x1, c.text, c.font});
    }
    return out;
}
// Returns the nth match, counted from 0, of exactly that text, or null when there are fewer.
const Printed* Find(const std::vector<Printed>& v, const std::string& text, int nth = 0) {
    for (const Printed& p : v)
        if (p.text == text && nth-- == 0) return &p;
    return nullptr;
}

struct SnapshotPrintTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ChartSettingsState& cs = ctx.chartsettings;
    SnapshotPrintTest() {
        cs.CFont = "Arial";
        cs.CFontSize = "8.25";
        cs.Orient = 1;
        // A usable height of 12 lines below the top margin.
        cs.PPTop = 15840 - 12 * 234;
        cs.PPLft = 0;
        cs.PPBot = 1;
        cs.PPRht = 1;
    }
    // Rows C1 to Cn with type S and every other cell empty.
    SnapReport Report(int rows) {
        SnapReport r;
        r.title = "Current Equity Snapshot  14-Mar-04";
        for (int i = 1; i <= rows; ++i) {
            auto& row = r.rows.emplace_back();
            row[0] = "C" + std::to_string(i);
            row[1] = "S";
        }
        return r;
    }
};

TEST_F(SnapshotPrintTest, SevenRowsAPageWhenTheUsableHeightIsTwelveLines) {
    Printer p;
    PrintSnapshot(ctx, p, Report(8));
    const std::vector<Printed> v = Layout(p);
    for (int i = 1; i <= 7; ++i) {
        const Printed* row = Find(v, "C" + std::to_string(i));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->page, 1);
        EXPECT_EQ(row->line, 4 + i);
    }
    const Printed* eighth = Find(v, "C8");
    ASSERT_TRUE(eighth);
    EXPECT_EQ(eighth->page, 2);
    EXPECT_EQ(eighth->line, 5);
    // Headings on lines 3 and 4 of each page; the closing line after the last row.
    EXPECT_EQ(Find(v, "Volume", 1)->page, 2);
    EXPECT_EQ(Find(v, "Price", 1)->line, 4);
    const Printed* closing = Find(v, "VORN Investor Software");
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->page, 2);
    EXPECT_EQ(closing->line, 6);
    EXPECT_EQ(closing->font.size, 7);
    EXPECT_TRUE(closing->font.bold && closing->font.italic);
    EXPECT_EQ(p.Calls("EndDoc").size(), 1u);
    // The progress box showed the print and is gone.
    EXPECT_EQ(t.taskBox.caption, "Report Printing");
    EXPECT_EQ(t.taskBox.labels[1], "PRINTING  -  WAIT");
    EXPECT_FALSE(t.taskBox.shown);
    EXPECT_FALSE(t.busy.busy);
    EXPECT_EQ(ctx.chartwin.ChtSelLoaded, 0);
}

TEST_F(SnapshotPrintTest, ColumnsBoldRowsAndTheTitle) {
    cs.CFontItalic = true;
    SnapReport r = Report(0);
    r.rows.push_back({"BHP", "S", "2:30 PM", "12.5", "", "", "", "", "5000"});
    r.rows.push_back({"", "CURRENT HOLDINGS :", "", "", "", "", "", "", ""});
    r.rows.push_back({"X", "", "", "Unit Cost", "", "", "", "", ""});
    r.rows.push_back({"Y", "current holdings :", "", "", "", "", "", "", ""});
    Printer p;
    PrintSnapshot(ctx, p, r);
    const std::vector<Printed> v = Layout(p);
    const double W = 11520;  // the whole printable width
    // Left-aligned columns start at a fraction of the width: 11520 × 0.01 = 115.2 gives 115, and ×
    // 0.09 = 1036.8 gives 1037. Right-aligned values end at 38% and 95%.
    EXPECT_EQ(Find(v, "BHP")->x, CInt(W * 0.01));
    EXPECT_EQ(Find(v, "S")->x, CInt(W * 0.09));
    // Values end at their column's place.
    EXPECT_EQ(Find(v, "12.5")->x + p.TextWidth("12.5"), CInt(W * 0.38));
    EXPECT_EQ(Find(v, "5000")->x + p.TextWidth("5000"), CInt(W * 0.95));
    EXPECT_FALSE(Find(v, "BHP")->font.bold || Find(v, "BHP")->font.italic);
    // A row prints bold when its second cell is exactly "CURRENT HOLDINGS :" or its fourth is
    // exactly "Unit Cost".
    EXPECT_TRUE(Find(v, "CURRENT HOLDINGS :")->font.bold);
    EXPECT_TRUE(Find(v, "X")->font.bold);
    EXPECT_FALSE(Find(v, "Y")->font.bold);  // the comparison respects case
    // The title: bold, italic with an italic print font on the first page,
    // with the page number; the headings never italic.
    const Printed& title = v.front();
    EXPECT_EQ(title.text, "Current Equity Snapshot  14-Mar-04   Page   1");
    EXPECT_EQ(title.line, 0);
    EXPECT_TRUE(title.font.bold && title.font.italic);
    EXPECT_FALSE(Find(v, "Code")->font.italic);
}

TEST_F(SnapshotPrintTest, ABlankRowPrintsOnlyHeaderAndClosingLine) {
    SnapReport r = Report(0);
    r.rows.emplace_back();
    Printer p;
    PrintSnapshot(ctx, p, r);
    const std::vector<Printed> v = Layout(p);
    EXPECT_EQ(Find(v, "VORN Investor Software")->line, 6);
    EXPECT_EQ(v.size(), 1u + 9u + 6u + 1u);  // title, the two heading lines, closing
}

TEST_F(SnapshotPrintTest, AFailureEndsTheDocumentAndClosesTheBox) {
    Printer p;
    // The fifth text fails while the headings are printing. The document is killed rather than
    // ended, the box is closed and the busy state cleared, and the error reaches the caller.
    p.failAtPrint = 5;
    EXPECT_THROW(PrintSnapshot(ctx, p, Report(3)), VbError);
    EXPECT_EQ(p.Calls("KillDoc").size(), 1u);
    EXPECT_TRUE(p.Calls("EndDoc").empty());
    EXPECT_FALSE(t.taskBox.shown);
    EXPECT_FALSE(t.busy.busy);
}

TEST_F(SnapshotPrintTest, EveryTextStaysInsideThePrintableArea) {
    // A 12-point font, 45 rows of the widest values and a bold row every 15th. The check returns a
    // description of any text printed outside the printable area on any page, and none is
    // expected.
    cs.CFontSize = "12";
    SnapReport r = Report(0);
    r.title = "Current Equity Snapshot  14-Mar-04";
    for (int i = 1; i <= 45; ++i) {
        auto& row = r.rows.emplace_back();
        row.fill("-99999.999");
        row[0] = "WWWWWW";
        row[1] = i % 15 == 0 ? "CURRENT HOLDINGS :" : "S";
    }
    EXPECT_EQ(test::OutsideOnEveryPage(cs, [&](IPrinter& p) { PrintSnapshot(ctx, p, r); }),
              std::vector<std::string>{});
}

TEST_F(SnapshotPrintTest, TheCommandPrintsEachCopyAndNothingWhenCancelled) {
    SnapSheet sheet({{"BHP", "S"}});
    PrintSetupFunctions setup;
    int printers = 0;
    // The factory counts the printers it makes, one for each copy printed.
    auto make = [&](int) -> std::unique_ptr<IPrinter> {
        ++printers;
        return std::make_unique<Printer>();
    };
    cs.Orient = 0;
    setup.printDialog = [&] { ctx.shell.PrintCopies = 2; };
    PrintSnapshotSheet(ctx, setup, sheet, "Current Equity Snapshot", make);
    EXPECT_EQ(printers, 2);
    // Orient starts at 0 and the command leaves it at 1.
    EXPECT_EQ(cs.Orient, 1);

    printers = 0;
    // A cancelled dialog makes no printer.
    setup.printDialog = [&] { ctx.shell.CancelRequested = true; };
    PrintSnapshotSheet(ctx, setup, sheet, "Current Equity Snapshot", make);
    EXPECT_EQ(printers, 0);

    // 0.4 copies print nothing.
    setup.printDialog = [&] { ctx.shell.PrintCopies = 0.4; };
    PrintSnapshotSheet(ctx, setup, sheet, "Current Equity Snapshot", make);
    EXPECT_EQ(printers, 0);

    // A failing printer ends the command, and says so.
    setup.printDialog = [&] { ctx.shell.PrintCopies = 1; };
    PrintSnapshotSheet(ctx, setup, sheet, "Current Equity Snapshot", [](int) {
        auto p = std::make_unique<Printer>();
        p->failAtPrint = 1;
        return std::unique_ptr<IPrinter>(std::move(p));
    });
    ASSERT_EQ(t.messages.shown.size(), 1u);
    // The message joins fixed text with the error's description, and the progress box is closed.
    EXPECT_EQ(t.messages.shown[0].text, "The list could not be printed: Printer error");
    EXPECT_FALSE(t.taskBox.shown);
}

}  // namespace
}  // namespace vorn
