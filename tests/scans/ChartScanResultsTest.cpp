#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "scans/ChartScanResults.h"
#include "settings/Settings.h"
#include "support/Faults.h"
#include "support/PagePrinter.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::RecordingPicture;

TEST(ChartScanResults, PercentSortByValueLargestFirst) {
    const std::vector<std::string> keys{"9", "12", "", "-3", " 5abc"};
    const std::vector<std::int32_t> order = PercentSortOrder(keys);
    std::vector<std::string> sorted;
    for (std::int32_t i : order) sorted.push_back(keys[size_t(i)]);
    EXPECT_EQ(sorted, (std::vector<std::string>{"12", "9", " 5abc", "", "-3"}));
    EXPECT_TRUE(PercentSortOrder({}).empty());
}

TEST(ChartScanResults, DeletePrompts) {
    EXPECT_EQ(DeleteRowsPrompt({" BHP "}, true), "Delete row BHP ?");
    EXPECT_EQ(DeleteRowsPrompt({"  "}, true), "");
    EXPECT_EQ(DeleteRowsPrompt({"", "AAA", "", "CCC", ""}, false), "Delete items AAA to CCC ?");
}

class SaveScanTest : public ::testing::Test {
protected:
    SaveScanTest() {
        tc.UseDefaultFolders();
        Names({"BHP", "ABC", "XYZ"});
    }
    void Names(const std::vector<std::string>& codes) {
        tc.WriteFile(ctx.shell.ChtData + "Names.dat", test::NameFileBytes(codes));
    }
    std::string ListZ() { return tc.ReadFile(ChartListPath(ctx, kScanListIndex)); }

    test::TestContext tc;
    Context& ctx = tc.ctx;
    const std::vector<ScanListRow> rows{{"bhp", " 1"}, {"XYZ", " 3"}, {"GONE", " 2"}};
};

TEST_F(SaveScanTest, StoresTheRowsInOrderWithTheirRecordNumbers) {
    EXPECT_TRUE(SaveScan(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.ChtData, rows));
    // Upper case, blank-padded; a code no longer in the name file is left out.
    EXPECT_EQ(ListZ(), test::ChartListBytes({{1, "BHP"}, {3, "XYZ"}}));
    ASSERT_EQ(tc.notice.shows.size(), 1u);
    EXPECT_EQ(tc.notice.shows[0].text, "Saved");

    // The name file was saved since the scan: the codes are found afresh.
    Names({"XYZ", "ABC", "BHP"});
    EXPECT_TRUE(SaveScan(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.ChtData, rows));
    EXPECT_EQ(ListZ(), test::ChartListBytes({{3, "BHP"}, {1, "XYZ"}}));

    // Codes stored in lower case are found as stored, kept or renumbered.
    Names({"xyz", "abc"});
    EXPECT_TRUE(SaveScan(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.ChtData,
                         {{"abc", " 2"}, {"xyz", " 2"}}));
    EXPECT_EQ(ListZ(), test::ChartListBytes({{2, "ABC"}, {1, "XYZ"}}));

    // No rows left: an empty list.
    EXPECT_TRUE(SaveScan(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.ChtData, {}));
    EXPECT_EQ(ListZ(), "");
}

TEST_F(SaveScanTest, AFailedWriteNamesTheFileAndSaysNotSaved) {
    const std::string before = test::ChartListBytes({{2, "ABC"}});
    tc.WriteFile(ChartListPath(ctx, kScanListIndex), before);
    test::RefusingFolder refuse(tc.Host(ctx.shell.ChtData));
    if (!refuse.active()) GTEST_SKIP() << "no way to refuse writes here";
    EXPECT_FALSE(SaveScan(ctx.fs(), ctx.messages(), ctx.notice(), ctx.shell.ChtData, rows));
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_NE(tc.messages.shown[0].text.find(ChartListPath(ctx, kScanListIndex)),
              std::string::npos);
    EXPECT_TRUE(tc.notice.shows.empty());
    EXPECT_EQ(ListZ(), before);
}

ScanReport Report(int rows) {
    ScanReport r;
    r.date = "05/3/2004";
    r.headings = {"Code",        "Last $", "% +/ -",   "Stochastic",
                  "Williams %R", "ROC",    "Momentum", "R.S.I"};
    for (int i = 1; i <= rows; ++i)
        r.rows.push_back({"C" + std::to_string(i), " 1.50 ", "10", "OB", "", "", "", "OS"});
    return r;
}

class ScanPrintTest : public ::testing::Test {
protected:
    ScanPrintTest() {
        tc.UseDefaultFolders();
        ctx.chartsettings.CFont = "Arial";
        ctx.chartsettings.CFontSize = "10";
        ctx.chartsettings.Orient = 1;
    }
    // The y of each printed text equal to `text`.
    static std::vector<double> YOf(const RecordingPicture& p, const std::string& text) {
        std::vector<double> ys;
        for (const auto& c : p.Calls("Print"))
            if (c.text == text) ys.push_back(c.y1);
        return ys;
    }
    test::TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(ScanPrintTest, FirstPagePositions) {
    RecordingPicture p;
    PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), p, Report(3));
    const auto scale = p.Calls("SetScale").at(0);
    EXPECT_EQ(scale.x1, -500);
    EXPECT_EQ(scale.y1, -720);
    EXPECT_EQ(scale.x2, p.pageWidthTwips);  // twips over the printable area
    const double W = p.pageWidthTwips - 1000;

    const auto texts = p.Calls("Print");
    ASSERT_EQ(texts.size(), 3u + 8 + 3 * 8);
    EXPECT_EQ(texts[0].text, "Page  1");
    EXPECT_EQ(texts[0].x1, RoundHalfEven(W * 0.95));
    EXPECT_EQ(texts[0].y1, 1);
    EXPECT_EQ(texts[1].text, "VORN Charting System ");
    EXPECT_EQ(texts[2].text, "ANALYSIS RESULTS  05/3/2004");
    EXPECT_EQ(texts[2].x1, RoundHalfEven(W * 0.22));
    const double h = (texts[1].y1 - 1) / 2;
    EXPECT_GT(h, 0);
    EXPECT_EQ(YOf(p, "Code"), std::vector<double>{1 + 3 * h});
    // The rows: at 1 + 5h, then on whole lines from 6h; texts trimmed.
    EXPECT_EQ(YOf(p, "1.50"), (std::vector<double>{1 + 5 * h, 6 * h, 7 * h}));
    EXPECT_EQ(texts[11].x1, 1);
    EXPECT_EQ(texts[12].x1, RoundHalfEven(W * 0.10));
    EXPECT_EQ(texts[11].font.name, "Arial");
    EXPECT_EQ(texts[11].font.size, 10);
    EXPECT_EQ(p.Calls("EndDoc").size(), 1u);
    EXPECT_TRUE(p.Calls("NewPage").empty());
    EXPECT_EQ(tc.taskBox.caption, "Printer");
    EXPECT_EQ(tc.taskBox.labels[1], "PRINTING ANALYSIS RESULTS -  WAIT");
    EXPECT_FALSE(tc.taskBox.shown);
}

TEST_F(ScanPrintTest, TheLastRowFollowsTheOneBeforeIt) {
    // Rows on the first page until a line would reach past H - 720.
    RecordingPicture probe;
    PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), probe, Report(1));
    const double h = (YOf(probe, "Code")[0] - 1) / 3;
    const double limit = probe.pageHeightTwips - 1440 - 720;
    int full = 2;  // the row after which the first page ends
    while ((full + 6) * h < limit) ++full;

    RecordingPicture exact;
    PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), exact, Report(full + 1));
    EXPECT_TRUE(exact.Calls("NewPage").empty());
    EXPECT_EQ(YOf(exact, "C" + std::to_string(full + 1)), std::vector<double>{(full + 5) * h});

    RecordingPicture more;
    PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), more, Report(full + 2));
    EXPECT_EQ(more.Calls("NewPage").size(), 1u);
    EXPECT_EQ(YOf(more, "Page  2").size(), 1u);
    EXPECT_EQ(YOf(more, "C" + std::to_string(full + 1)), std::vector<double>{6 * h});
    EXPECT_EQ(YOf(more, "C" + std::to_string(full + 2)), std::vector<double>{7 * h});
}

TEST_F(ScanPrintTest, EveryTextStaysInsideThePrintableArea) {
    // The R.S.I. column and the page number at x8 fit on every page, at the
    // largest print size, over several pages.
    ctx.chartsettings.CFontSize = "12";
    ScanReport r = Report(0);
    for (int i = 1; i <= 120; ++i)
        r.rows.push_back({"WWWWWW", "1234.567", "-100", "Cut OB UP", "Cut OS DN", "Cut OB DN",
                          "Cut OS UP", "Cut OB UP"});
    EXPECT_EQ(test::OutsideOnEveryPage(ctx.chartsettings,
                                       [&](IPrinter& p) {
                                           PrintScanReport(ctx.chartsettings, ctx.taskBox(),
                                                           ctx.busy(), p, r);
                                       }),
              std::vector<std::string>{});
}

TEST_F(ScanPrintTest, NoTextRunsIntoTheNextOnItsLine) {
    // The titles, the headings ("Williams %R" is wider than its column at
    // 12 points on A4 portrait) and the widest signals, at every print size
    // the font dialog offers, on every sheet.
    ScanReport r = Report(0);
    for (int i = 1; i <= 60; ++i)
        r.rows.push_back({"ABCDE", "123.456", "-10.5", "Cut OB DN", "Cut OS UP", "Cut OB DN",
                          "Cut OS UP", "Cut OB DN"});
    for (int size = 5; size <= 12; ++size) {
        SCOPED_TRACE(size);
        ctx.chartsettings.CFontSize = std::to_string(size);
        EXPECT_EQ(test::OverlappingOnEveryPage(ctx.chartsettings,
                                               [&](IPrinter& p) { PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), p, r); }),
                  std::vector<std::string>{});
    }

    // On A4 portrait what fits keeps the print size; what does not is
    // printed smaller, at its column, and the size comes back for the next
    // text.
    struct Case {
        const char* size;
        const char* text;
        bool smaller;
    };
    const Case cases[] = {
        {"8", "Williams %R", false}, {"8", "VORN Charting System ", false},
        {"12", "Williams %R", true}, {"12", "VORN Charting System ", true},
        {"12", "ROC", false},        {"12", "Last $", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.text);
        ctx.chartsettings.CFontSize = c.size;
        ctx.chartsettings.Orient = 1;
        test::PagePrinter p(test::kA4);
        PrintScanReport(ctx.chartsettings, ctx.taskBox(), ctx.busy(), p, r);
        const auto prints = p.Calls("Print");
        const auto it = std::find_if(prints.begin(), prints.end(),
                                     [&](const auto& call) { return call.text == c.text; });
        ASSERT_NE(it, prints.end());
        EXPECT_EQ(it->font.size < std::stod(c.size), c.smaller) << it->font.size;
        EXPECT_EQ(std::next(it)->font.size, std::stod(c.size));
    }
}

// The Print button over a report, each copy on a printer of its own.
class ScanPrintCommandTest : public ScanPrintTest {
protected:
    struct Kept : RecordingPicture {
        explicit Kept(std::vector<RecordingPicture>& d) : docs(d) {}
        ~Kept() override { docs.emplace_back().calls = calls; }
        std::vector<RecordingPicture>& docs;
    };
    void Print(const ScanReport& report) {
        PrintSetupFunctions setup;
        setup.printDialog = [this] { steps.push_back("print dialog"); };
        setup.printerFont = [this](int minSize, int maxSize) -> std::optional<ChosenFont> {
            steps.push_back("font " + std::to_string(minSize) + " to " + std::to_string(maxSize));
            return ChosenFont{"Times", 9, false, true};
        };
        PrintScanResults(ctx, setup, report, [this](int copy) -> std::unique_ptr<IPrinter> {
            steps.push_back("copy " + std::to_string(copy));
            return std::make_unique<Kept>(docs);
        });
    }
    std::vector<std::string> steps;
    std::vector<RecordingPicture> docs;
};

TEST_F(ScanPrintCommandTest, CopiesFontAndEmptyGrid) {
    ctx.chartsettings.CFont = "";
    ctx.chartsettings.Orient = 0;
    ctx.shell.PrintCopies = 2.5;  // halves to even
    Print(Report(2));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"print dialog", "font 5 to 12", "copy 1", "copy 2"}));
    EXPECT_EQ(ctx.chartsettings.Orient, 1);
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFont"), "Times");
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFontSize"), "9");
    ASSERT_EQ(docs.size(), 2u);
    for (const RecordingPicture& d : docs) {
        EXPECT_EQ(d.Texts()[0], "Page  1");
        EXPECT_EQ(d.Calls("Print")[0].font.name, "Times");
    }

    // Only a grid without hits has nothing to print.
    steps.clear();
    Print(Report(0));
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    EXPECT_EQ(tc.messages.shown[0].text, "No records to print");
    EXPECT_EQ(tc.messages.shown[0].title, "Analysis Results");
    ctx.shell.PrintCopies = 1;
    Print(Report(1));
    EXPECT_EQ(steps, (std::vector<std::string>{"print dialog", "copy 1"}));
}

}  // namespace
}  // namespace vorn
