// The printed maintenance list: title, page line, headings, the rows it
// takes, the closing line, and the font dialog only without a print font.
#include <gtest/gtest.h>

#include <map>

#include "adjust/AdjustPrint.h"
#include "common/Context.h"
#include "platform/Dates.h"
#include "support/PagePrinter.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PictureCall;
using test::RecordingPicture;

// Records every drawing call on a 768 by 1056 picture. When it is destroyed it appends a copy of
// those calls to the shared list, so each printer the print run creates and releases leaves
// exactly one entry in docs. The list must outlive every printer made from it.
class KeptPrinter : public RecordingPicture {
public:
    explicit KeptPrinter(std::vector<RecordingPicture>& docs)
        : RecordingPicture(768, 1056), docs_(docs) {}
    ~KeptPrinter() override { docs_.emplace_back().calls = calls; }

private:
    std::vector<RecordingPicture>& docs_;
};

// Sets up five rows, C1 to C5, each with ten fields whose tenth is "TEN", and a print font of
// Courier 8 in portrait (Orient 0). It also installs a font dialog that counts its calls and
// always picks Arial 9.
struct AdjustPrintTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    std::vector<MaintenanceItem> rows;
    PrintSetupFunctions setup;
    std::vector<RecordingPicture> docs;
    int fontDialogs = 0;

    AdjustPrintTest() {
        t.UseDefaultFolders();
        auto& cs = ctx.chartsettings;
        cs.CFont = "Courier";
        cs.CFontSize = "8";
        cs.Orient = 0;
        for (int i = 1; i <= 5; ++i)
            rows.push_back(ParseItemLine("BI,C" + std::to_string(i) + ",15SEP98,,Y,05MAR04,1,4,9,TEN"));
        setup.printerFont = [this](int, int) {
            ++fontDialogs;
            return std::optional<ChosenFont>(ChosenFont{"Arial", 9});
        };
    }
    // The factory ignores its int argument and hands back a new KeptPrinter on each call, so docs
    // grows by one document for each printer the run asks for.
    void Print(int first, int last) {
        AdjustPrint(ctx, setup, rows, first, last,
                    [this](int) { return std::make_unique<KeptPrinter>(docs); });
    }
};

TEST_F(AdjustPrintTest, TitleHeadingsRowsAndClosingLine) {
    // Dates go from yyyymmdd to day without a leading zero, month abbreviation and four-digit
    // year. For example, "20040305" becomes "5-Mar-2004".
    EXPECT_EQ(AdjustPrintDate("20040305"), "5-Mar-2004");
    EXPECT_EQ(AdjustPrintDate("20041231"), "31-Dec-2004");
    // The row range is 1-based and inclusive, so 1..2 takes C1 and C2. Only nine headings and nine
    // cells come out, so the tenth field is dropped.
    const ListReport r = TakeAdjustReport(rows, 1, 2, "20040305");
    EXPECT_EQ(r.title, "ADJUSTMENTS LIST        5-Mar-2004");
    EXPECT_EQ(r.headings,
              (std::vector<std::string>{"act", "code", "file", "", "adj", "name", "", "", ""}));
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[1], (std::vector<std::string>{"BI", "C2", "15SEP98", "", "Y", "05MAR04", "1",
                                                   "4", "9"}));  // column 10 not printed

    // The Print dialog lowers the copies from 3 to 2. Getting two documents shows that the copy
    // count is read after the dialog closes.
    ctx.shell.PrintCopies = 3;
    setup.printDialog = [this] { ctx.shell.PrintCopies = 2; };
    Print(3, 3);  // one row selected: every row
    // Printing switches the orientation setting to 1. No font dialog runs, because a print font is
    // already set.
    EXPECT_EQ(ctx.chartsettings.Orient, 1);
    EXPECT_EQ(fontDialogs, 0);
    ASSERT_EQ(docs.size(), 2u);  // one document per copy
    for (const RecordingPicture& d : docs) {
        std::map<std::string, double> y;
        for (const PictureCall& c : d.Calls("Print")) y[c.text] = c.y1;
        const std::string title = "ADJUSTMENTS LIST        " + AdjustPrintDate(TodayYmd());
        ASSERT_TRUE(y.count(title));
        ASSERT_TRUE(y.count("Page   1"));
        ASSERT_TRUE(y.count("C5"));
        // Each text is keyed to its y position. The title sits at 0 and the page line one pitch
        // below it. Headings come at 3 pitches and the first row at 4, so C5 lands at 8 and the
        // closing line at 10.
        const double pitch = y["Page   1"];  // the line below the title's line 0
        EXPECT_GT(pitch, 0);
        EXPECT_EQ(y[title], 0);
        EXPECT_EQ(y["act"], 3 * pitch);
        EXPECT_EQ(y["C1"], 4 * pitch);
        EXPECT_EQ(y["VORN Investor Software"], y["C5"] + 2 * pitch);  // one line below the last
        EXPECT_FALSE(y.count("TEN"));
    }
}

TEST_F(AdjustPrintTest, SelectedRowsAloneAndTheFontDialogOnlyWithoutAFont) {
    // A font name of a single blank counts as no font. The dialog then runs once and its choice is
    // stored in the settings.
    ctx.chartsettings.CFont = " ";
    Print(2, 3);
    EXPECT_EQ(fontDialogs, 1);
    EXPECT_EQ(ctx.chartsettings.CFont, "Arial");
    ASSERT_EQ(docs.size(), 1u);
    const std::vector<std::string> texts = docs[0].Texts();
    for (const char* code : {"C1", "C4", "C5"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), code), texts.end()) << code;
    for (const char* code : {"C2", "C3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), code), texts.end()) << code;

    // Close in the Print dialog prints nothing.
    setup.printDialog = [this] { ctx.shell.CancelRequested = true; };
    // A cancel from the Print dialog adds no document. The font dialog is not asked again, because
    // "Arial" is now stored.
    Print(1, 1);
    EXPECT_EQ(docs.size(), 1u);
    EXPECT_EQ(fontDialogs, 1);
}

// Eighty rows of the widest fields at size 12 span several pages. OutsideOnEveryPage returns each
// text drawn outside the printable area, so an empty list means every text fits.
TEST_F(AdjustPrintTest, EveryTextStaysInsideThePrintableArea) {
    // Bulletin items with long fields, over several pages, at the largest
    // print size.
    ctx.chartsettings.CFont = "Arial";
    ctx.chartsettings.CFontSize = "12";
    rows.clear();
    for (int i = 1; i <= 80; ++i)
        rows.push_back(
            ParseItemLine("BI,WWWWWW,15SEP98,WWW,Y,WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW,"
                          "-1.234567E+38,-1.234567E+38,-1.234567E+38,TEN"));
    const ListReport report = TakeAdjustReport(rows, 1, 80, "20041231");
    EXPECT_EQ(test::OutsideOnEveryPage(ctx.chartsettings,
                                       [&](IPrinter& p) { PrintListReport(ctx, p, report); }),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace vorn
