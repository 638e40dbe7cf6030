// The printed name list: its geometry, title and headings, the rows it
// takes from the grid, full pages and copies.
#include <gtest/gtest.h>

#include <map>

#include "names/MemoryNameGrid.h"
#include "names/NamePrint.h"
#include "platform/Numbers.h"
#include "support/PagePrinter.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PictureCall;
using test::RecordingPicture;

// A printer whose twips are its pixels x 15; it leaves what it printed to
// the test when it goes.
class KeptPrinter : public RecordingPicture {
public:
    explicit KeptPrinter(std::vector<RecordingPicture>& docs)
        : RecordingPicture(768, 1056), docs_(docs) {}
    ~KeptPrinter() override { docs_.emplace_back().calls = calls; }

private:
    std::vector<RecordingPicture>& docs_;
};

struct NamePrintTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::MemoryNameGrid grid;
    PrintSetupFunctions setup;
    std::vector<RecordingPicture> docs;

    NamePrintTest() {
        t.UseDefaultFolders();
        auto& cs = ctx.chartsettings;
        cs.CFont = "Courier";
        cs.CFontSize = "8";
        cs.PPLft = 720;
        cs.PPTop = 5910;
        cs.PPBot = 0.5f;
        cs.PPRht = 0.9f;
        cs.Orient = 2;
        for (int i = 1; i <= 12; ++i) {
            NameRecord r;
            r.Code = PadField("C" + std::to_string(i), 6);
            r.Id = "Q";
            grid.rows.push_back(RowFromRecord(r, i));
        }
    }
    void Print(int first, int last) {
        PrintNameList(ctx, setup, grid, first, last,
                      [this](int) { return std::make_unique<KeptPrinter>(docs); });
    }
};

TEST_F(NamePrintTest, TheListTakesTheGridsTextsAndItsOwnHeadings) {
    grid.rows[0].Cell(namecol::Name) = "UNSAVED EDIT";
    const ListReport r = TakeNameReport(grid, 1, 2, "20040305");
    EXPECT_EQ(r.title, "NAME FILE   05-Mar-04");
    EXPECT_EQ(r.headings, (std::vector<std::string>{"Item", "Code", "Type", "Cat.", "Class",
                                                    "Name    (displayed on chart)",
                                                    "Other Details", "Base", "Top", "PF Inc"}));
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].size(), 10u);  // no Id
    EXPECT_EQ(r.rows[0][5], "UNSAVED EDIT");
}

TEST_F(NamePrintTest, PagesFillToTheirLastLineAndCopiesStartAtPageOne) {
    // "R" is 175 twips high, so the pitch is 201 and the usable height
    // (16 x 1056 x 0.5 ... in twips: 15840 x 0.5 - 5910 = 2010) holds lines
    // 4 to 9: six rows fill page 1 exactly, so page 2 starts for row 7.
    ctx.shell.PrintCopies = 2;
    Print(1, 1);  // one row selected: every row
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(ctx.shell.PrintRange, 0);
    EXPECT_EQ(ctx.chartwin.ChtSelLoaded, 0);
    for (const RecordingPicture& d : docs) {
        const std::int32_t width = 9648;  // 11520 x 0.9 - 720
        std::map<std::string, std::vector<std::pair<int, double>>> where;
        std::vector<double> row1X;
        int page = 1;
        for (const PictureCall& c : d.calls) {
            if (c.op == "NewPage") ++page;
            if (c.op != "Print") continue;
            where[c.text].emplace_back(page, c.y1 / 201);
            if (page == 1 && c.y1 == 4 * 201) row1X.push_back(c.x1);
        }
        std::vector<double> columnX;
        for (double f : kNamePrintFractions) columnX.push_back(CLng(width * f));
        EXPECT_EQ(row1X, columnX);
        EXPECT_EQ(where["Page   1"], (std::vector<std::pair<int, double>>{{1, 0}}));
        EXPECT_EQ(where["C6"], (std::vector<std::pair<int, double>>{{1, 9}}));
        EXPECT_EQ(where["C7"], (std::vector<std::pair<int, double>>{{2, 4}}));
        EXPECT_EQ(where["C12"], (std::vector<std::pair<int, double>>{{2, 9}}));
        // Row 12 filled page 2: the owner line stands on page 3.
        EXPECT_EQ(where["VORN Investor Software"], (std::vector<std::pair<int, double>>{{3, 5}}));
        EXPECT_TRUE(where["Q"].empty());
        EXPECT_EQ(d.Calls("EndDoc").size(), 1u);
    }
}

TEST_F(NamePrintTest, ASelectionPrintsItsRowsAndCancelPrintsNothing) {
    setup.printDialog = [this] { ctx.shell.CancelRequested = true; };
    Print(2, 4);
    EXPECT_TRUE(docs.empty());
    EXPECT_EQ(ctx.shell.PrintRange, 1);

    // No print font: a cancelled font dialog keeps the font and prints nothing.
    setup.printDialog = nullptr;
    ctx.chartsettings.CFont = "";
    Print(2, 4);
    EXPECT_TRUE(docs.empty());
    EXPECT_EQ(ctx.chartsettings.CFont, "");

    setup.printerFont = [](int, int) { return std::optional<ChosenFont>(ChosenFont{"Arial", 9}); };
    Print(2, 4);
    ASSERT_EQ(docs.size(), 1u);
    const std::vector<std::string> texts = docs[0].Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "C2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "C4"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "C5"), texts.end());
    EXPECT_EQ(ctx.chartsettings.CFont, "Arial");
}

TEST_F(NamePrintTest, EveryTextStaysInsideThePrintableArea) {
    // Rows with every field at its widest, over several pages, at the
    // largest print size.
    ctx.chartsettings.CFont = "Arial";
    ctx.chartsettings.CFontSize = "12";
    grid.rows.clear();
    for (int i = 1; i <= 80; ++i) {
        NameRecord r;
        r.Code = "WWWWWW";
        r.Name = std::string(35, 'W');
        r.Details = std::string(15, 'W');
        r.Category = -32768;
        r.IndClass = "WWW";
        r.Base = -1.234567e38f;
        r.Top = -1.234567e38f;
        r.PFInc = -1.234567e38f;
        grid.rows.push_back(RowFromRecord(r, 32767));
    }
    const ListReport report = TakeNameReport(grid, 1, grid.RowCount(), "20040305");
    EXPECT_EQ(test::OutsideOnEveryPage(ctx.chartsettings,
                                       [&](IPrinter& p) { PrintListReport(ctx, p, report); }),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace vorn
