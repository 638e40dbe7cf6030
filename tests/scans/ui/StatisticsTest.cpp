// The top movers window: its opening with the kept widths, an update and a
// second one that reads nothing anew, the filter options, printing, and
// closing without touching the main window's menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <filesystem>

#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/qt/QtConvert.h"
#include "scans/ui/Statistics.h"
#include "support/FakeMainWindow.h"
#include "support/PagePrinter.h"
#include "support/RecordingPicture.h"
#include "support/TestContext.h"
#include "support/qt/MenuOutline.h"
#include "support/qt/WindowChecks.h"

namespace vorn {
namespace {

struct StatisticsFixture : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    test::FakeMainWindow main;
    // These count the calls the window makes through its links, so the tests can see that Display
    // and Page Setup go through them and not around them.
    int zooms = 0, pages = 0;

    StatisticsFixture() {
        // The default folders come first, so ChtData names the folder that the price and name
        // files below are written into.
        t.UseDefaultFolders();
        // The fake main window lets the close check see that its menus are left as they were.
        ctx.shell.MainWindow = &main;
        std::vector<NameRecord> names;
        const std::pair<const char*, float> closes[] = {
            {"BHP", 1.10f}, {"NAB", 0.90f}, {"ANZ", 1.00f}, {"WBCXYZ", 2.00f}};
        for (const auto& [code, close] : closes) {
            NameRecord n;
            // Codes are padded to 6 and names to 35 characters; "WBCXYZ" fills the code field
            // exactly and "BHP LIMITED" takes 11 of the 35.
            n.Code = PadField(code, 6);
            n.Name = PadField(std::string(code) + " LIMITED", 35);
            names.push_back(n);
            PriceRecord a, b;
            a.Date = "20040101";
            b.Date = "20040102";
            a.Close = 1.00f;
            b.Close = close;
            a.Volume = b.Volume = 500;
            RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), {a, b});
        }
        // The name file is written after the price files and lists all four in the order of the
        // table above.
        RewriteNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData), names);
    }
    // Opens the window with links that only count their calls. The zoom link also sets the shell
    // zoom to 150, so a test can see the grid take it up.
    std::unique_ptr<Statistics> Open() {
        StatisticsLinks links;
        links.chooseZoom = [this] {
            ++zooms;
            ctx.shell.Zoom = 150;
        };
        links.pageSetup = [this] { ++pages; };
        auto w = std::make_unique<Statistics>(ctx, links);
        w->resize(900, 500);
        w->Form_Load();
        // Runs the events that the load queued before any check looks at the window.
        QApplication::processEvents();
        return w;
    }
};

TEST_F(StatisticsFixture, OpensWithTheKeptWidthsAndShowsTheMoversOnUpdate) {
    // The kept widths "1200,,800,x" set columns 1 and 3. The empty and non-number pieces leave
    // their columns alone, so column 2 keeps 650.
    t.store.SaveSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Statistics", "1200,,800,x");
    auto w = Open();
    EXPECT_EQ(ctx.shell.ActiveFormName, "Statistics");
    EXPECT_EQ(ctx.shell.HelpContext, "205");
    EXPECT_TRUE(test::FrameOnScreen(*w));
    Grid& g = *w->SS1;
    EXPECT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.Rows(), 20);
    EXPECT_EQ(g.ColWidthTwips(1), 1200);
    EXPECT_EQ(g.ColWidthTwips(2), 650);
    EXPECT_EQ(g.ColWidthTwips(3), 800);
    EXPECT_TRUE(w->Option1[1]->isChecked());
    EXPECT_EQ(w->Text1->text(), "20");
    EXPECT_FALSE(w->Label1->isVisible());
    EXPECT_FALSE(w->ProgressBar1->isVisible());

    // With 20 asked the update grows the grid from 20 to 26 rows. With 1 asked further down it has
    // 7, six more than the number asked both times.
    w->mnUpStats_Click();
    EXPECT_EQ(g.Rows(), 26);
    EXPECT_EQ(g.Text(1, 1), "BHP");
    EXPECT_EQ(g.Text(1, 2), "BHP LIMITED");
    // BHP goes from 1.00 to 1.10, giving "10.00 %". NAB goes from 1.00 to 0.90 and is shown in the
    // falls half, which starts at column 8, as "-10.00 %" in column 12.
    EXPECT_EQ(g.Text(1, 5), "10.00 %");
    EXPECT_EQ(g.Text(1, 8), "NAB");
    EXPECT_EQ(g.Text(1, 12), "-10.00 %");
    EXPECT_EQ(g.Text(4, 3), "Rises");  // two movers: counts from row 4
    EXPECT_EQ(g.Text(4, 4), "1");
    EXPECT_EQ(g.Text(6, 3), "Steady");
    EXPECT_EQ(g.Text(6, 4), "1");
    EXPECT_EQ(w->Label1->text(), "COMPLETED");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 2);
    // The busy state set during the update must be cleared again when it ends.
    EXPECT_FALSE(t.busy.busy);

    // A second update reads no price file: the same list, fewer rows asked.
    std::filesystem::remove(t.Host("C:\\vornwin\\data\\BHP.WDT"));
    w->Text1->setText("1");
    w->mnUpStats_Click();
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.Text(1, 1), "BHP");
    EXPECT_EQ(g.Text(3, 3), "Rises");
    // Choosing an option reads the files anew.
    w->Option1[0]->click();
    EXPECT_FALSE(w->StatsReady);
    EXPECT_EQ(w->Filter, StatsFilter::All);
    w->mnUpStats_Click();
    EXPECT_EQ(g.Text(1, 1), "WBCXYZ");  // the warrant counts now, BHP is gone
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.Text(1, 8), "NAB");
}

TEST_F(StatisticsFixture, DisplayPrintAndCloseKeepToTheWindow) {
    auto w = Open();
    w->mnUpStats_Click();
    // Display goes through the chooseZoom link, and the grid takes the shell zoom of 150 that the
    // link left.
    w->mnDisp_Click();
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(w->SS1->Zoom(), 150);
    w->nfPage_Click();
    EXPECT_EQ(pages, 1);

    std::vector<std::string> texts;
    // The printer is replaced by one that keeps what was printed. Its destructor copies the texts
    // out and adds "<end>" only if EndDoc was called, so the last entry shows the document was
    // ended before the printer was dropped.
    w->printCommand.MakePrinter = [&texts](int) {
        struct Keeping : test::RecordingPicture {
            std::vector<std::string>* out;
            ~Keeping() override {
                *out = Texts();
                if (!Calls("EndDoc").empty()) out->push_back("<end>");
            }
        };
        auto p = std::make_unique<Keeping>();
        p->out = &texts;
        return std::unique_ptr<IPrinter>(std::move(p));
    };
    w->nmPrint_Click();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Top Movers by Percentage");
    // Each line of a heading prints on its own.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const std::string& s) { return s.rfind("RISES", 0) == 0; }),
              texts.end());
    // No printed text may hold a line break: a heading of several lines must go out as separate
    // prints.
    for (const std::string& s : texts) EXPECT_EQ(s.find('\n'), std::string::npos) << s;
    EXPECT_EQ(texts.back(), "<end>");

    // Closing keeps the widths and leaves the main window's menus as they are.
    main.SetMenuEnabled("mnuFile", false);
    // Widening the last column to 2000 shows that closing stores the current widths. Twelve
    // columns give eleven commas, and the last piece reads "2000".
    w->SS1->SetColWidthTwips(12, 2000);
    w->close();
    QApplication::processEvents();
    const std::string widths =
        t.store.GetSetting(ctx.shell.RegAppName, ctx.shell.RegSection, "Statistics", "");
    EXPECT_EQ(std::count(widths.begin(), widths.end(), ','), 11);
    EXPECT_EQ(widths.substr(widths.rfind(',') + 1), "2000");
    EXPECT_FALSE(main.MenuEnabled("mnuFile"));
    // Closing clears the active form name and sets the help context back to "99".
    EXPECT_EQ(ctx.shell.ActiveFormName, "");
    EXPECT_EQ(ctx.shell.HelpContext, "99");
}

// Twenty rises and twenty falls with long names, printed on A4 and Letter
// both ways round: the grid fits the page's width at any column widths, every
// heading and text prints whole, and each row's code, name and percentage
// stand on one page.
TEST_F(StatisticsFixture, ThePrintFitsEachPageWithEveryListWhole) {
    std::vector<NameRecord> names;
    for (int i = 1; i <= 40; ++i) {
        const bool rise = i <= 20;
        const std::string code =
            (rise ? "R" : "F") + std::string(i % 20 < 10 ? "0" : "") + std::to_string(i % 20);
        NameRecord n;
        n.Code = PadField(code, 6);
        n.Name = PadField(
            (rise ? "RISING" : "FALLING") + std::string(" SECURITY NO. ") + code + " LIMITED", 35);
        names.push_back(n);
        PriceRecord a, b;
        a.Date = "20040101";
        b.Date = "20040102";
        a.Close = 10.25f;
        // Rises end at 10.25 + 0.125 * 20 = 12.75. Falls reach 10.25 - 0.125 * 20 = 7.75 for F00.
        // F01 has the smallest fall, which is why it stands in the twentieth falls row.
        b.Close = rise ? 10.25f + 0.125f * float(i) : 10.25f - 0.125f * float(i - 20);
        a.Volume = b.Volume = 500;
        RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), {a, b});
    }
    RewriteNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData), names);
    auto w = Open();
    w->mnUpStats_Click();
    Grid& g = *w->SS1;
    ASSERT_EQ(g.Text(20, 8), "F01");
    std::vector<double> fitted;
    // The fitted widths are kept, so the "fitted" cases can restore them after the narrow and wide
    // cases have changed every column.
    for (int c = 1; c <= 12; ++c) fitted.push_back(g.ColWidthTwips(c));

    struct Case {
        const char* name;
        double width;  // every column's width in twips; 0: fitted to the screen
        const char* fontSize;
    };
    for (const Case& k : {Case{"fitted", 0, "8"}, Case{"narrow", 200, "8"}, Case{"wide", 2500, "8"},
                          Case{"fitted, 12 points", 0, "12"}}) {
        for (int c = 1; c <= 12; ++c)
            g.SetColWidthTwips(c, k.width > 0 ? k.width : fitted[size_t(c - 1)]);
        ctx.chartsettings.CFontSize = k.fontSize;
        std::vector<std::string> faults;
        auto print = [&](IPrinter& p) {
            // The "where" text below names the case, orientation and paper width, so each fault
            // says which page set-up it came from.
            w->PrintCopy(p);
            // The texts of each page.
            std::vector<std::vector<std::string>> pages(1);
            // The record is split into pages at each NewPage. The list starts with one page, so
            // prints before any NewPage belong to the first page.
            for (const auto& call : dynamic_cast<test::RecordingPicture&>(p).calls) {
                if (call.op == "NewPage") pages.emplace_back();
                if (call.op == "Print") pages.back().push_back(call.text);
            }
            auto on = [](const std::vector<std::string>& page, const std::string& text) {
                return std::find(page.begin(), page.end(), text) != page.end();
            };
            const std::string where = std::string(k.name) + ", " +
                                      (ctx.chartsettings.Orient == 2 ? "landscape" : "portrait") +
                                      " " + std::to_string(p.PaperWidthTwips()) + ": ";
            // Every page must carry each heading as one whole text, so the headings have to repeat
            // on every page.
            for (const auto& page : pages)
                for (const char* h :
                     {"Code", "Name", "RISES", "Previous", "Latest", "+%", "Class", "FALLS", "-%"})
                    if (!on(page, h)) faults.push_back(where + "heading " + h + " not whole");
            // For each row of the rises (from column 1) and the falls (from column 8), this finds
            // the page that holds the name. The code and the three columns after the name must
            // stand on that same page.
            for (int r = 1; r <= 20; ++r)
                for (int first : {1, 8}) {
                    // The page of the row's name holds its code, prices and percentage.
                    const auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& pg) {
                        return on(pg, g.Text(r, first + 1));
                    });
                    if (page == pages.end()) {
                        faults.push_back(where + g.Text(r, first + 1) + " not whole");
                        continue;
                    }
                    for (int c : {first, first + 2, first + 3, first + 4})
                        if (!on(*page, g.Text(r, c)))
                            faults.push_back(where + g.Text(r, c) + " not beside " +
                                             g.Text(r, first + 1));
                }
        };
        // Both checks must come back empty for every case: no text outside the page and no texts
        // overlapping.
        EXPECT_EQ(test::OutsideOnEveryPage(ctx.chartsettings, print), std::vector<std::string>{})
            << k.name;
        EXPECT_EQ(faults, std::vector<std::string>{}) << k.name;
        EXPECT_EQ(
            test::OverlappingOnEveryPage(ctx.chartsettings, [&](IPrinter& p) { w->PrintCopy(p); }),
            std::vector<std::string>{})
            << k.name;
    }
}

TEST_F(StatisticsFixture, TheMenus) {
    auto w = Open();
    // In the outline, two leading spaces mark the items under a menu and "-" marks a separator.
    EXPECT_EQ(test::MenuOutline(*w->MenuBar),
              (std::vector<std::string>{"&File", "  Pa&ge Setup", "  &Print", "  -", "  &Close",
                                        "&Display", "&Update Statistics"}));
}

}  // namespace
}  // namespace vorn
