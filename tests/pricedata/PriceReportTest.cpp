// The printed price data report: its page geometry, the rows and copies a
// print takes, the font asked for first, and failures that end it and say so.
#include <gtest/gtest.h>

#include <map>

#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "pricedata/PriceReport.h"
#include "settings/Settings.h"
#include "support/PagePrinter.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PictureCall;
using test::RecordingPicture;

// A printer whose twips are its pixels x 15, so text heights are plain twips.
class Printer : public RecordingPicture {
public:
    // Runs PrintPriceReport and PrintPriceData on recording pictures and turns what they recorded
    // into pages and lines, so page breaks, column positions, fonts and how each document ends can
    // be asserted. Layout numbers pages by NewPage calls and lines by dividing each text's y by
    // the pitch. Printer can throw the printer's error at a chosen text. KeptPrinter passes its
    // record to a vector when destroyed, which is how the command tests see each copy once
    // PrintPriceData lets go of its printer. Both fixtures start with Courier 8 as the chosen
    // font, so no font is asked for unless a test clears it.
    Printer() : RecordingPicture(768, 1056) {}
    // Fails with the printer's error at the n-th text (0: never).
    int failAtPrint = 0;
    void Print(const std::string& text) override {
        // The count drops before each text, so with 30 the thirtieth Print throws error 482 and
        // that text is never recorded.
        if (failAtPrint > 0 && --failAtPrint == 0) throw VbError(482, "Printer error");
        RecordingPicture::Print(text);
    }
};

// One printed text: its page (from 1), its line (y / pitch), x and font.
struct Printed {
    int page;
    double line, x;
    std::string text;
    FontSpec font;
};
// Only Print calls become entries. A text whose y is not a whole number of pitches gets a
// fractional line, which would fail the line comparisons below.
std::vector<Printed> Layout(const RecordingPicture& p, double pitch) {
    std::vector<Printed> out;
    int page = 1;
    for (const PictureCall& c : p.calls) {
        if (c.op == "NewPage") ++page;
        if (c.op == "Print") out.push_back({page, c.y1 / pitch, c.x1, c.text, c.font});
    }
    return out;
}

// Dates run 20040101, 20040102 and on, each eight characters long, which is what Rows counts; the
// price texts are the same on every row.
PriceRow Row(int n) {
    return {
        std::to_string(n), std::to_string(20040100 + n), " 1.5", " 2", " 1", " 1.75", " 900", " 0",
        "              "};
}

// Rows and columns count from 1, and row 0 returns the headings. Writes, deletions and refills do
// nothing, as printing only reads.
struct Grid : IPriceGrid {
    std::vector<PriceRow> rows;
    int RowCount() const override { return int(rows.size()); }
    void ReadRow(int row, PriceRow& out) const override { out = rows[size_t(row - 1)]; }
    std::string Text(int row, int col) const override {
        return row == 0 ? kPriceHeadings[size_t(col - 1)] : rows[size_t(row - 1)][size_t(col - 1)];
    }
    void SetText(int, int, const std::string&) override {}
    void DeleteRows(int, int) override {}
    void Refill(const std::vector<PriceRecord>&) override {}
};

struct PriceReportTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    ChartSettingsState& cs = ctx.chartsettings;

    PriceReportTest() {
        t.UseDefaultFolders();
        cs.CFont = "Courier";
        cs.CFontSize = "8";
    }
    PriceReport Report(int rows) {
        PriceReport r;
        r.title = "C:\\vornwin\\data\\ABC.WDT   13-Dec-04";
        r.headings = {"Item",  "Date",   "Open",       "High",     "Low",
                      "Close", "Volume", "Adj.Factor", "Adj.Desc."};
        for (int i = 1; i <= rows; ++i) r.rows.push_back(Row(i));
        return r;
    }
};

TEST_F(PriceReportTest, PagesHoldTheRowsBetweenHeaderAndBottomMargin) {
    // Text "R" is 12 x 8 / 8.25 pixels high: 175 twips, so the pitch is 201,
    // and the margins leave a usable height of 10 lines.
    const std::int32_t pitch = 201;
    // Left and top are in twips while right and bottom are fractions of the page. The bottom edge
    // is 1056 x 15 x 0.5 = 7920 twips, and less the top margin of 5910 that leaves 2010, ten
    // pitches of 201.
    cs.PPLft = 720;
    cs.PPTop = 5910;
    cs.PPBot = 0.5f;
    cs.PPRht = 0.9f;
    cs.Orient = 2;
    Printer p;
    PrintPriceReport(ctx, p, Report(13));

    ASSERT_EQ(p.Calls("SetOrientation").size(), 1u);
    EXPECT_EQ(p.Calls("SetOrientation")[0].x1, 2);
    const std::int32_t width = 9648;  // 11520 x 0.9 - 720
    std::vector<double> columnX;
    // Each column starts at a fixed fraction of the usable width, rounded by CLng; column 6, for
    // example, sits at 9648 x .53 = 5113.
    for (double f : {.02, .12, .23, .33, .43, .53, .62, .73, .83})
        columnX.push_back(CLng(width * f));

    const std::vector<Printed> printed = Layout(p, pitch);
    // Per page: title, page number, nine headings, then nine cells a row.
    std::map<std::string, std::vector<std::pair<int, double>>> where;  // text -> (page, line)
    for (const Printed& x : printed) where[x.text].emplace_back(x.page, x.line);
    EXPECT_EQ(where["C:\\vornwin\\data\\ABC.WDT   13-Dec-04"],
              (std::vector<std::pair<int, double>>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(where["Page   2"], (std::vector<std::pair<int, double>>{{2, 0}}));
    EXPECT_EQ(where["Adj.Desc."], (std::vector<std::pair<int, double>>{{1, 3}, {2, 3}, {3, 3}}));
    std::vector<std::pair<int, double>> rowsAt;
    // at(0) takes the first place each date was printed and fails if a row never was.
    for (int i = 1; i <= 13; ++i) rowsAt.push_back(where[std::to_string(20040100 + i)].at(0));
    EXPECT_EQ(rowsAt, (std::vector<std::pair<int, double>>{{1, 4},
                                                           {1, 5},
                                                           {1, 6},
                                                           {1, 7},
                                                           {1, 8},
                                                           {1, 9},
                                                           {2, 4},
                                                           {2, 5},
                                                           {2, 6},
                                                           {2, 7},
                                                           {2, 8},
                                                           {2, 9},
                                                           {3, 4}}));
    EXPECT_EQ(where["VORN Investor Software"], (std::vector<std::pair<int, double>>{{3, 6}}));

    // Row 1's cells at the column positions in the regular font; headings bold italic.
    std::vector<double> rowX;
    for (const Printed& x : printed) {
        if (x.page == 1 && x.line == 4) {
            rowX.push_back(x.x);
            EXPECT_FALSE(x.font.bold || x.font.italic) << x.text;
            EXPECT_EQ(x.font.name, "Courier");
            EXPECT_EQ(x.font.size, 8);
        }
        if (x.line == 3 || x.text == "VORN Investor Software") {
            EXPECT_TRUE(x.font.bold && x.font.italic) << x.text;
        }
        if (x.line == 0) {
            EXPECT_TRUE(x.font.bold) << x.text;
        }
    }
    EXPECT_EQ(rowX, columnX);
    EXPECT_EQ(where["Page   1"].size(), 1u);
    // Every page number is printed at the sixth column's x.
    for (const Printed& x : printed)
        if (x.text.rfind("Page", 0) == 0) {
            EXPECT_EQ(x.x, columnX[5]);
        }

    // The scale's origin is set to minus the left and top margins, so coordinate 0 lies at the
    // margins.
    ASSERT_EQ(p.Calls("SetScale").size(), 1u);
    EXPECT_EQ(p.Calls("SetScale")[0].x1, -720);
    EXPECT_EQ(p.Calls("SetScale")[0].y1, -5910);
    EXPECT_EQ(p.Calls("EndDoc").size(), 1u);
    EXPECT_TRUE(p.Calls("KillDoc").empty());
    // "PRINTING" is held up by the run itself, which closes it.
    ASSERT_EQ(t.notice.shows.size(), 1u);
    EXPECT_EQ(t.notice.shows[0].text, "PRINTING");
    EXPECT_EQ(t.notice.shows[0].mode, INotice::Mode::Held);
    EXPECT_EQ(t.notice.closes, 1);
    EXPECT_FALSE(t.busy.busy);
    // Three pages mean two page breaks, hence two.
    EXPECT_EQ(t.host.doEvents, 2);  // between pages
}

// With the fixture's margins never set, twenty rows fit one page and the closing text is the last
// thing printed.
TEST_F(PriceReportTest, MarginsNeverSetPrintTwentyRowsOnOnePage) {
    Printer p;
    PrintPriceReport(ctx, p, Report(20));
    EXPECT_TRUE(p.Calls("NewPage").empty());
    EXPECT_EQ(p.Texts().back(), "VORN Investor Software");
}

// The thirtieth text is the first cell of row 3: the title, the page number and nine headings make
// 11, then each row adds nine. So the failure comes mid-document. The error escapes, the document
// is killed rather than ended, and neither the notice nor the busy state is left on.
TEST_F(PriceReportTest, AFailureAbandonsTheDocument) {
    Printer p;
    p.failAtPrint = 30;
    EXPECT_THROW(PrintPriceReport(ctx, p, Report(5)), VbError);
    EXPECT_EQ(p.Calls("KillDoc").size(), 1u);
    EXPECT_TRUE(p.Calls("EndDoc").empty());
    EXPECT_FALSE(t.notice.shown);
    EXPECT_FALSE(t.busy.busy);
}

TEST_F(PriceReportTest, EveryTextStaysInsideThePrintableArea) {
    // Rows with every cell at its widest, over several pages, at the largest
    // print size.
    cs.CFont = "Arial";
    cs.CFontSize = "12";
    PriceReport r = Report(0);
    for (int i = 1; i <= 80; ++i)
        r.rows.push_back({"32767", "20040105", "-1.234567E+38", "-1.234567E+38", "-1.234567E+38",
                          "-1.234567E+38", "-2147483648", "-1.234567E+38", "WWWWWWWWWWWWWW"});
    // An empty list means no text crossed the printable area on any page.
    EXPECT_EQ(test::OutsideOnEveryPage(cs, [&](IPrinter& p) { PrintPriceReport(ctx, p, r); }),
              std::vector<std::string>{});
}

// A printer that leaves what it recorded to the test when it goes.
class KeptPrinter : public Printer {
public:
    // Holds a reference, so the vector must outlive every printer made from it.
    explicit KeptPrinter(std::vector<RecordingPicture>& docs) : docs_(docs) {}
    // Copying at destruction means a copy appears in docs only after its printer is released.
    ~KeptPrinter() override { docs_.emplace_back().calls = calls; }

private:
    std::vector<RecordingPicture>& docs_;
};

// The print command over a grid of 30 rows, each copy on its own printer.
struct PrintCommandTest : PriceReportTest {
    Grid grid;
    PrintSetupFunctions setup;
    std::vector<std::string> steps;
    std::vector<RecordingPicture> docs;  // one a copy

    PrintCommandTest() {
        for (int i = 1; i <= 30; ++i) grid.rows.push_back(Row(i));
        // Each hook logs its call into steps, so the order of dialog, font request and copies can
        // be compared. The font hook answers Times 10 bold.
        setup.printDialog = [this] { steps.push_back("print dialog"); };
        setup.printerFont = [this](int minSize, int maxSize) -> std::optional<ChosenFont> {
            steps.push_back("font " + std::to_string(minSize) + " to " + std::to_string(maxSize));
            return ChosenFont{"Times", 10, true, false};
        };
    }
    // The factory runs once per copy, numbered from 1, and each printer fails at the given text
    // when that number is not zero.
    void Print(int selFirst, int selLast, int failAtPrint = 0) {
        PrintPriceData(ctx, setup, grid, selFirst, selLast, "C:\\vornwin\\data\\ABC.WDT",
                       [&](int copy) -> std::unique_ptr<IPrinter> {
                           steps.push_back("copy " + std::to_string(copy));
                           auto p = std::make_unique<KeptPrinter>(docs);
                           p->failAtPrint = failAtPrint;
                           return p;
                       });
    }
    static int Rows(const RecordingPicture& p) {
        int n = 0;
        for (const std::string& s : p.Texts())
            if (s.size() == 8 && s.rfind("200401", 0) == 0) ++n;
        return n;
    }
};

TEST_F(PrintCommandTest, PrintsTheSelectedRowsOrAllInCopiesOfTheirOwn) {
    // Rows 10 to 20 make 11 rows and set the range flag to 1. The title is the path, three spaces
    // and today's date.
    Print(10, 20);
    EXPECT_EQ(ctx.shell.PrintRange, 1);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(Rows(docs[0]), 11);
    EXPECT_EQ(docs[0].Texts()[0], "C:\\vornwin\\data\\ABC.WDT   " + MediumDate(TodayYmd()));

    docs.clear();
    ctx.shell.PrintCopies = 2;
    Print(5, 5);  // one row selected: every row
    EXPECT_EQ(ctx.shell.PrintRange, 0);
    ASSERT_EQ(docs.size(), 2u);
    for (const RecordingPicture& p : docs) {
        EXPECT_EQ(Rows(p), 30);
        EXPECT_EQ(p.Texts()[1], "Page   1");
        EXPECT_EQ(p.Calls("EndDoc").size(), 1u);
    }
    // The dialog runs once per print, before any copy, and the factory is then called once per
    // copy.
    EXPECT_EQ(steps, (std::vector<std::string>{"print dialog", "copy 1", "print dialog", "copy 1",
                                               "copy 2"}));
}

TEST_F(PrintCommandTest, AsksForAFontFirstWhenNoneIsChosenAndKeepsIt) {
    cs.CFont = "";
    cs.Orient = 0;
    Print(0, 0);
    // With no font chosen, the font is asked for between the dialog and the first copy, within
    // sizes 5 to 12. Orientation 0 becomes 1, and the choice is written both to the settings and
    // to the ini file.
    EXPECT_EQ(steps, (std::vector<std::string>{"print dialog", "font 5 to 12", "copy 1"}));
    EXPECT_EQ(cs.Orient, 1);
    EXPECT_EQ(cs.CFont, "Times");
    EXPECT_EQ(cs.CFontSize, "10");
    EXPECT_TRUE(cs.CFontBold);
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFont"), "Times");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFontSize"), "10");
    EXPECT_EQ(docs.at(0).Calls("Print").at(5).font.name, "Times");

    steps.clear();
    Print(0, 0);  // the font stays chosen
    EXPECT_EQ(steps, (std::vector<std::string>{"print dialog", "copy 1"}));
}

TEST_F(PrintCommandTest, CancelPrintsNothingAndAFailureSaysSo) {
    // A cancel asked for in the dialog stops the print before any printer is made.
    setup.printDialog = [this] { ctx.shell.CancelRequested = true; };
    Print(0, 0);
    EXPECT_TRUE(docs.empty());

    setup.printDialog = {};
    cs.CFont = "";
    // A declined font request prints nothing and leaves the font unchosen.
    setup.printerFont = [](int, int) { return std::optional<ChosenFont>(); };
    Print(0, 0);
    EXPECT_TRUE(docs.empty());
    EXPECT_EQ(cs.CFont, "");

    cs.CFont = "Courier";
    ctx.shell.PrintCopies = 2;
    // The first copy's printer fails at its fortieth text. The error is reported once, after the
    // words The list could not be printed, and the notice is closed.
    Print(0, 0, 40);
    ASSERT_EQ(docs.size(), 1u);  // the first copy failed: no second
    EXPECT_EQ(docs[0].Calls("KillDoc").size(), 1u);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "The list could not be printed: Printer error");
    EXPECT_FALSE(t.notice.shown);
}

}  // namespace
}  // namespace vorn
