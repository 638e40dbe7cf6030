/*
 * Tests the volume scan from its criteria to its printed list. CheckScan2Selections turns the
 * window's boxes into a Scan2Check, or refuses with a message, a caption and a box to focus, and
 * the stored Other string passes through FormatScan2Other and back through ApplyScan2Other.
 * AverageVolume, VolumeExcess and PriceChange decide a hit, VolumeHitLine and VolumeTextLine
 * format it, and RunVolumeScan writes the hits to list Z and a text file. PrintScanList and
 * PrintScanLists lay the lines out on pages drawn into a RecordingPicture. Each test builds its
 * own TestContext, so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Context.h"
#include "common/PrintMargins.h"
#include "datafiles/ChartLists.h"
#include "platform/Numbers.h"
#include "scans/ParabolicScan.h"
#include "scans/ScanMarket.h"
#include "scans/VolumeScan.h"
#include "settings/Settings.h"
#include "support/PagePrinter.h"
#include "support/RecordBytes.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::RecordingPicture;

// Each case changes fresh default selections in one way and expects the first refusal in checking
// order, with its message, the window caption and the box that should take the focus.
TEST(VolumeScan, ChecksInOrder) {
    struct Case {
        const char* what;
        std::function<void(Scan2Selections&)> change;
        std::string message, caption;
        Scan2Box focus;
    };
    const Case cases[] = {
        {"highest 0",
         [](auto& s) {
             s.priceRange = true;
             s.maxPrice = "0";
         },
         "Price values invalid", "Closing Price Range", Scan2Box::MaxPrice},
        {"highest below the lowest taken as 0.005",
         [](auto& s) {
             s.priceRange = true;
             // A lowest of 0 is raised to 0.005, so a highest of 0.004 falls below it and is
             // refused.
             s.minPrice = "0";
             s.maxPrice = "0.004";
         },
         "Price values invalid", "Closing Price Range", Scan2Box::MaxPrice},
        {"volume 0",
         [](auto& s) {
             s.volume = true;
             s.volumePct = "0";
         },
         "Volume percentage increases invalid", "Volume Percentage Increases", Scan2Box::VolumePct},
        {"change letters",
         [](auto& s) {
             s.change = true;
             s.changePct = "abc";
         },
         "Price percentage invalid", "Price Percentage Increases/decreases", Scan2Box::ChangePct},
        {"class empty", [](auto& s) { s.indClass = true; }, "Industry Class invalid",
         "Industry Class", Scan2Box::IndClassId},
        {"class alone",
         [](auto& s) {
             // The class box alone sets no price, volume or change test, so the check refuses with
             // no box to focus.
             s.indClass = true;
             s.indClassId = "12";
         },
         "No selection made", "Selection criteria", Scan2Box::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh Scan2Selections for each case keeps one case's change out of the next.
        Scan2Selections s;
        k.change(s);
        const Scan2Check r = CheckScan2Selections(s);
        EXPECT_EQ(r.message, k.message);
        EXPECT_EQ(r.caption, k.caption);
        EXPECT_EQ(r.focus, k.focus);
    }

    // Three tests pass together: a negative lowest is raised to 0.005, the class id is padded to
    // three digits ("12" gives "012") and the code holds A and B for price range and volume, with
    // no letter for the class.
    Scan2Selections s;
    s.priceRange = s.volume = s.indClass = true;
    s.minPrice = "-1";
    s.indClassId = "12";
    s.avgDays = "24.5";
    Scan2Check r = CheckScan2Selections(s);
    ASSERT_EQ(r.message, "");
    EXPECT_EQ(r.criteria.MinPrice, 0.005f);
    EXPECT_EQ(r.criteria.AvgDays, 24);
    EXPECT_EQ(r.criteria.IndClassId, "012");
    EXPECT_EQ(r.criteria.CriteriaCode, "AB");
    // Halves round to even: 24.5 gives 24 and 25.5 gives 26.
    s.avgDays = "25.5";
    EXPECT_EQ(CheckScan2Selections(s).criteria.AvgDays, 26);

    Scan2Selections fresh;
    fresh.volume = true;
    EXPECT_EQ(FormatScan2Other(fresh), " 0,0.005,1.00, 1,600,25, 0,10, 0,, 0,10");
    // Fields are read by position: state, lowest and highest; state, percentage and days; state
    // and percentage; state and class; and a last state that sets skipWarrants. The empty fourth
    // field therefore leaves volume unticked, and a lowest of "1" comes back as "1.00".
    Scan2Selections back;
    ApplyScan2Other(" 1,1,5,, 700,30, 0,12, 1,015, 1,12", back);
    EXPECT_TRUE(back.priceRange && back.indClass && back.skipWarrants);
    EXPECT_FALSE(back.volume);  // an empty state field leaves the box
    EXPECT_EQ(back.minPrice, "1.00");
    EXPECT_EQ(back.avgDays, "30");
    EXPECT_EQ(back.indClassId, "015");
}

// The tail of a price file of `count` records: the last `held` of them, each
// with volume `volume` and the last with `last`.
std::string Tail(int held, int volume, int last) {
    std::string t;
    // Every price is 1 and only the volume varies: each record holds `volume` except the last,
    // which holds `last`.
    for (int i = 0; i < held; ++i)
        t += test::PriceDay(test::ScanDay(i), 1, 1, 1, 1, i + 1 == held ? last : volume);
    return t;
}

TEST(VolumeScan, VolumeAndPriceTests) {
    struct Case {
        std::int32_t count;
        std::int16_t days;
        std::int32_t last;
        std::optional<std::int32_t> excess;
    };
    // With an average of 10000 and a 600 % rise, the threshold is 10000 × 7 = 70000. A last volume
    // at or above it gives the excess over it, and one below it gives no hit.
    const Case cases[] = {
        {30, 25, 70000, 0},             // the threshold itself: excess 0
        {30, 25, 70001, 1},             //
        {30, 25, 69999, std::nullopt},  //
        {27, 25, 70000, 0},             // 27 records: the previous day alone
        {3, 25, 70000, std::nullopt},   // three records never pass
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.count << " records, last " << k.last);
        // The tail holds the averaged days plus the last day, capped by the file's length: 26
        // records for 25 days, but only 3 for a three-record file.
        const std::string tail = Tail(std::min(k.count, k.days + 1), 10000, k.last);
        const std::int32_t average = AverageVolume(tail, k.count, k.days);
        EXPECT_EQ(VolumeExcess(k.last, average, 600), k.excess);
    }
    // The last record's volume of 1 stays out of the average, and records before the tail don't
    // change it, so 40 records still give 10000.
    EXPECT_EQ(AverageVolume(Tail(26, 10000, 1), 40, 25), 10000);
    // An average of 1 gives a threshold of 1 × 7 = 7, so a last volume of 9 exceeds it by 2.
    EXPECT_EQ(VolumeExcess(9, 1, 600), 2);  // no days: a base of 1

    // The move is a whole percentage from the earlier close to the later one, kept only when its
    // size reaches the asked percentage. 1.00 to 1.05 is 5 %, under 10, and an earlier close of 0
    // gives no result.
    EXPECT_EQ(PriceChange(1.00f, 1.10f, 10), 10);
    EXPECT_EQ(PriceChange(1.00f, 0.90f, 10), -10);
    EXPECT_EQ(PriceChange(1.00f, 1.05f, 10), std::nullopt);
    EXPECT_EQ(PriceChange(0, 1.05f, 1), std::nullopt);

    // Hit lines are tab-separated: the code; the price with two decimals and no leading zero; the
    // excess, blank when 0; and the signed move with %, where a rise gets a leading space and no
    // move leaves the field empty.
    EXPECT_EQ(VolumeHitLine("XYZ   ", 0.5f, 0, std::nullopt), "XYZ   \t.50\t \t");
    EXPECT_EQ(VolumeHitLine("AB    ", 12, 5, -10), "AB    \t12.00\t 5\t-10%");
    EXPECT_EQ(VolumeHitLine("AB    ", 12, 0, 10), "AB    \t12.00\t \t 10%");
    // The text line sets fields in fixed columns: the code at 0, the class at 14, the price at 28
    // and the name, trimmed, at 42.
    const std::string line = VolumeTextLine("XYZ   ", "015", 1.5f, " XYZ LIMITED ");
    EXPECT_EQ(line.substr(0, 6), "XYZ   ");
    EXPECT_EQ(line.substr(14, 3), "015");
    EXPECT_EQ(line.substr(28, 4), "1.50");
    EXPECT_EQ(line.substr(42), "XYZ LIMITED");
}

// ListZ and Text read the two files a run writes: the chart list at kScanListIndex and
// ChtScan2.txt in the chart data folder.
class VolumeRunTest : public ::testing::Test {
protected:
    test::TestContext tc;
    Context& ctx = tc.ctx;
    test::ScanMarket market{tc};
    std::string ListZ() { return tc.ReadFile(ChartListPath(ctx, kScanListIndex)); }
    std::string Text() { return tc.ReadFile(ctx.shell.ChtData + "ChtScan2.txt"); }
};

TEST_F(VolumeRunTest, HitsGoToTheListListZAndTheTextFile) {
    market.Add("IDX", {1, 1, 2}, 5);  // only shares are scanned
    market.Add("UP", {1, 1, 1.2f});
    market.Add("DOWN", {1, 1, 0.8f});
    market.Add("FAR", {1, 1, 9});  // moves, but out of the range
    // Range 0.5 to 5 with a 10 % move either way: UP (+20 %) and DOWN (−20 %) pass, FAR ends at 9,
    // outside the range, and IDX is skipped.
    Scan2Criteria c;
    c.PriceRangeOn = c.ChangeOn = true;
    c.MinPrice = 0.5f;
    c.MaxPrice = 5;
    c.ChangePct = 10;
    c.CriteriaCode = "AC";
    const VolumeOutcome out = RunVolumeScan(ctx, c);
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"UP    \t1.20\t \t 20%", "DOWN  \t.80\t \t-20%"}));
    EXPECT_EQ(ListZ(), test::ChartListBytes({{2, "UP"}, {3, "DOWN"}}));
    const std::string text = Text();
    EXPECT_EQ(text.substr(0, 6), "UP    ");
    // DOWN begins right after the first CRLF, so the text file holds one CRLF-ended line per hit.
    EXPECT_EQ(text.find("\r\nDOWN  "), text.find("\r\n"));
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(ListScanEndMessage(out, VolumeScanLook()).find("Chart Scan Results list"),
              std::string::npos);

    // No hit: both files emptied.
    c.ChangePct = 50;
    // A 50 % move excludes both files, and the hitless run empties list Z and the text file
    // instead of leaving the last run's hits.
    const VolumeOutcome none = RunVolumeScan(ctx, c);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(ListZ(), "");
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(ListScanEndMessage(none, VolumeScanLook()),
              "No records for the criteria selected were found");
    // Neither run shows the task box.
    EXPECT_FALSE(tc.taskBox.shown);
}

// Makes n hit lines, C1 to Cn, each with four fields and an empty move.
std::vector<std::string> Hits(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("C" + std::to_string(i) + "    \t1.00\t \t");
    return lines;
}

class VolumePrintTest : public ::testing::Test {
protected:
    // A fixed font, size and orientation keep the line height and lines per page measured by the
    // probe valid for the second print.
    VolumePrintTest() {
        tc.UseDefaultFolders();
        ctx.chartsettings.CFont = "Arial";
        ctx.chartsettings.CFontSize = "10";
        ctx.chartsettings.Orient = 1;
    }
    // Throws when no Print call carries the text, so a missing line fails the test instead of
    // returning a bad reference.
    static const test::PictureCall& Printed(const RecordingPicture& p, const std::string& text) {
        for (const auto& c : p.calls)
            if (c.op == "Print" && c.text == text) return c;
        throw std::runtime_error("not printed: " + text);
    }
    test::TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(VolumePrintTest, TwoHitsALineAndThePartnerOnTheNextPage) {
    RecordingPicture probe;
    PrintScanList(ctx, probe, VolumeScanLook().print, Hits(1));
    EXPECT_EQ(probe.calls.at(0).op, "SetOrientation");  // before the margins are measured
    EXPECT_EQ(probe.Texts().at(0), "CHART SCAN 2 DATA      Page   1");
    EXPECT_TRUE(Printed(probe, "CHART SCAN 2 DATA      Page   1").font.bold);
    // The first hit sits four lines down, below the heading, so a quarter of its y gives the
    // height of one line.
    const double L = Printed(probe, "C1").y1 / 4;
    EXPECT_FALSE(Printed(probe, "C1").font.bold);
    const ListPrintArea area =
        ListPrintAreaOf(ctx.chartsettings, probe.pageWidthTwips, probe.pageHeightTwips);
    // N lines fit the printable height. Four of them go to the heading, and the rest hold perPage
    // rows of hits.
    const int N = static_cast<int>(area.height / L);
    const int perPage = N - 4;  // left-set hits on a page

    RecordingPicture p;
    PrintScanList(ctx, p, VolumeScanLook().print, Hits(2 * perPage + 1));
    // Two pages' worth of left-set hits plus one more forces exactly one page break.
    EXPECT_EQ(p.Calls("NewPage").size(), 1u);
    const auto& partner = Printed(p, "C" + std::to_string(2 * perPage));
    const auto& next = Printed(p, "C" + std::to_string(2 * perPage + 1));
    // Column x is a fraction of the area width, rounded half to even: a half for the right column
    // and a tenth for the left.
    EXPECT_EQ(partner.x1, RoundHalfEven(area.width * 0.50));
    EXPECT_EQ(partner.y1, 4 * L);
    EXPECT_EQ(next.x1, RoundHalfEven(area.width * 0.10));
    EXPECT_GT(next.y1, partner.y1);
    // The last hit's four fields end the document.
    EXPECT_EQ(p.Texts()[p.Texts().size() - 4], "C" + std::to_string(2 * perPage + 1));
}

// Size 12 with the widest code and long figures, over 200 lines, tests the worst case.
// OutsideOnEveryPage returns any text drawn past the printable area, so the expected result is
// empty.
TEST_F(VolumePrintTest, BothScanListsStayInsideThePrintableArea) {
    ctx.chartsettings.CFontSize = "12";
    std::vector<std::string> volume, parabolic;
    for (int i = 1; i <= 200; ++i) {
        volume.push_back("WWWWWW\t1234.567\t99999.99\t-100.00");
        parabolic.push_back("WWWWWW\t1234.567\tDOWN");
    }
    EXPECT_EQ(test::OutsideOnEveryPage(
                  ctx.chartsettings,
                  [&](IPrinter& p) { PrintScanList(ctx, p, VolumeScanLook().print, volume); }),
              std::vector<std::string>{});
    EXPECT_EQ(
        test::OutsideOnEveryPage(
            ctx.chartsettings,
            [&](IPrinter& p) { PrintScanList(ctx, p, ParabolicScanLook().print, parabolic); }),
        std::vector<std::string>{});
}

// PrintScanLists takes the printer font chosen in setup into the session settings and asks the
// factory for one printer per copy, passing the copy's number.
TEST_F(VolumePrintTest, CopiesAndTheSessionFont) {
    std::vector<int> copies;
    auto print = [&] {
        PrintSetupFunctions setup;
        setup.printerFont = [](int, int) -> std::optional<ChosenFont> {
            return ChosenFont{"Times", 9, false, false};
        };
        PrintScanLists(ctx, setup, VolumeScanLook().print, Hits(3),
                       [&](int copy) -> std::unique_ptr<IPrinter> {
                           copies.push_back(copy);
                           return std::make_unique<RecordingPicture>();
                       });
    };
    ctx.chartsettings.CFont = "";
    ctx.chartsettings.Orient = 0;
    // 2.5 copies give printers 1 and 2, and 0.5 later gives none.
    ctx.shell.PrintCopies = 2.5;
    print();
    EXPECT_EQ(copies, (std::vector<int>{1, 2}));
    // The chosen font and Orient 1 change only the settings in memory; the settings file still
    // returns its "unknown" default for CFont.
    EXPECT_EQ(ctx.chartsettings.CFont, "Times");
    EXPECT_EQ(ctx.chartsettings.Orient, 1);
    EXPECT_EQ(ReadIni(ctx, "Chart Fonts", "CFont"), "unknown");  // nothing written
    copies.clear();
    ctx.shell.PrintCopies = 0.5;
    print();
    EXPECT_TRUE(copies.empty());
}

}  // namespace
}  // namespace vorn
