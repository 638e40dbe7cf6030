// The bulletin step: the line steps on one line, and the run over the day's
// bulletins into the maintenance list, each bulletin taken once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "common/Context.h"
#include "download/Bulletins.h"
#include "download/UnfinishedDay.h"
#include "download/UpdateStatus.h"
#include "platform/TextFile.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

namespace fsys = std::filesystem;

constexpr BulletinLineFate W = BulletinLineFate::Written, X = BulletinLineFate::Dropped,
                           U = BulletinLineFate::UnusableCode;

TEST(BulletinLines, Steps) {
    struct Case {
        std::string line;
        BulletinLineFate fate;
        std::string written;
        BulletinFilter f;
    };
    BulletinFilter base{"15SEP98", true, false, false, 0};
    BulletinFilter noOpts = base, noWnt = base, noNI = base, d1 = base, d2 = base, d3 = base,
                   d4 = base;
    noOpts.listOptions = false;
    noWnt.noWarrants = true;
    noNI.noShortNames = true;
    d1.divs = 1, d2.divs = 2, d3.divs = 3, d4.divs = 4;
    for (const Case& c : {
             // AUX and PRN at their first occurrence, any case; the line trimmed.
             Case{" BI,aux,SUM,,N,15SEP98,1,4, ", W, "BI,1aux,15SEP98,,N,15SEP98,1,4,", base},
             Case{"BI,Prn,ASX.STK,,N,15SEP98,1,2,PRN,AUXX", W,
                  "BI,PrnX,15SEP98,,N,15SEP98,1,2,PRN,AUXX", base},
             // Market tags: only the first rule; SUM exact, the others any case.
             Case{"BI,ABC,SUM,,N,05MAR04,ASX.OPT,x", W, "BI,ABC,15SEP98,,N,05MAR04,ASX.OPT,x", base},
             Case{"BI,ABC,sum,,N,05MAR04", W, "BI,ABC,sum,,N,05MAR04", base},
             Case{"BI,ABC,asx.stk,,N,05MAR04", W, "BI,ABC,15SEP98,,N,05MAR04", base},
             Case{"BI,ABC,Asx.Opt,,N,05MAR04", W, "BI,ABC,OPT,,N,05MAR04", base},
             Case{"BI,ABC,ASX.IDX,,N", W, "BI,ABC,IDX,,N", base},
             Case{"BI,ABC,asx.wnt,,N", W, "BI,ABC,WNT,,N", base},
             Case{"BI,ABC,SFE.FUT,,N", W, "BI,ABC,SFE,,N", base},
             Case{"BI,ABC,WCM.OVS,,N", W, "BI,ABC,OVS,,N", base},
             // Options not listed: tagged OPT either way dropped.
             Case{"BI,ABC,ASX.OPT,,N,05MAR04", X, "", noOpts},
             Case{"BI,ABC,OPT,,N,05MAR04", X, "", noOpts},
             // Warrants: tagged WNT, or a six-character code whose 4th is W I E X D S.
             Case{"DC,ABCDEF,SUM,,N", X, "", noWnt},
             Case{"DC,abcwef,SUM,,N", X, "", noWnt},
             Case{"BI,XYZ,ASX.WNT,,N", X, "", noWnt},
             Case{"DC,ABCD,SUM,,N,", W, "DC,ABCD,15SEP98,,Y,", noWnt},
             Case{"DC,ABCAEF,SUM,,N,", W, "DC,ABCAEF,15SEP98,,Y,", noWnt},
             Case{"DC,ABCDEF,SUM,,N,", W, "DC,ABCDEF,15SEP98,,Y,", base},
             // Short names; DELETE THIS exact whatever NoShortNames says.
             Case{"NI,ABC,SUM,,N,ABC LTD,001", X, "", noNI},
             Case{"NI,ABC,SUM,,N,ABC LTD,001", W, "NI,ABC,15SEP98,,N,ABC LTD,001", base},
             Case{"NI,ABC,SUM,,N,DELETE THIS,001", X, "", base},
             Case{"NI,ABC,SUM,,N,delete this,001", W, "NI,ABC,15SEP98,,N,delete this,001", base},
             // DC and NL: N becomes Y in field 5 only.
             Case{"DC,ABC,SUM,,N,,N,", W, "DC,ABC,15SEP98,,Y,,N,", base},
             Case{"DC,ABC,SUM,,X,,N,", W, "DC,ABC,15SEP98,,X,,N,", base},
             Case{"NL,XYZ,SUM,,N,XYZ EXPLORATION LIMITED,001", W,
                  "NL,XYZ,15SEP98,,Y,XYZ EXP LTD ,001", base},
             // A word ending its field keeps the comma after it.
             Case{"NL,ABC,SUM,,N,ABC AUSTRALIA,001", W, "NL,ABC,15SEP98,,Y,ABC AUST ,001", base},
             Case{"NL,ABC,SUM,,N,ABC LIMITED", W, "NL,ABC,15SEP98,,Y,ABC LTD ", base},
             // Warrant names: issuers out, the code's first three letters out.
             Case{"NL,BHPWOA,SUM,,N,ZZ BHP WARR SG AUSTRALIA CALL,001", W,
                  "NL,BHPWOA,15SEP98,,Y,ZZ CALL,001", base},
             Case{"NL,ABCXYZ,SUM,,N,ABC UBS WARBURG WARRANT,001", W,
                  "NL,ABCXYZ,15SEP98,,Y,ABC UBS ,001", base},
             // Dividends by Divs.
             Case{"DI,ABC,SUM,,N,05MAR04,,,12.5", X, "", d1},
             Case{"DI,ABC,SUM,,N,05MAR04,,,12.5", W, "DI,ABC,15SEP98,,Y,05MAR04,,,12.5", d2},
             Case{"DI,ABC,SUM,,N,05MAR04,,,12.5", W, "DI,ABC,15SEP98,,N,05MAR04,,,12.5", d3},
             Case{"DI,ABC,SUM,,N,05MAR04,,,12.5", W, "DI,ABC,15SEP98,,D,05MAR04,,,12.5", d4},
             Case{"DI,ABC,SUM,,N,05MAR04,,,12.5", W, "DI,ABC,15SEP98,,N,05MAR04,,,12.5", base},
             // Codes that cannot name a file; blank lines and codes pass.
             Case{"BI,A/B,SUM,,N", U, "", base},
             Case{"NC,ABC,SUM,,N,05MAR04,..\\X", U, "", base},
             Case{"BI,..,SUM,,N", U, "", base},
             Case{"", W, "", base},
             Case{"EN,,SUM,,N", W, "EN,,15SEP98,,N", base},
             Case{"EN,ABC,SUM,,N,1,2,3,4,5,6,7,8", W, "EN,ABC,15SEP98,,N,1,2,3,4,5,6,7,8", base},
         }) {
        BulletinLine r = RewriteBulletinLine(c.line, c.f);
        EXPECT_EQ(r.fate, c.fate) << c.line;
        EXPECT_EQ(r.text, c.written) << c.line;
    }
}

TEST(BulletinLines, OptionItemsListed) {
    test::TestContext t;
    t.MapDrive('D');
    const FileSystem& fs = t.ctx.fs();
    EXPECT_FALSE(OptionItemsListed(fs, "D:\\VornWin\\Data\\"));
    EXPECT_FALSE(OptionItemsListed(fs, "C:\\vornwin\\data\\"));
    EXPECT_FALSE(OptionItemsListed(fs, "C"));
    EXPECT_FALSE(OptionItemsListed(fs, "C:\\opts\\"));  // no name file
    t.WriteFile("C:\\opts\\Names.Dat", std::string(96 * 10, ' '));
    EXPECT_FALSE(OptionItemsListed(fs, "C:\\opts\\"));
    t.WriteFile("C:\\opts\\Names.Dat", std::string(96 * 10 + 48, ' '));  // 10.5: to even
    EXPECT_FALSE(OptionItemsListed(fs, "C:\\opts\\"));
    t.WriteFile("C:\\opts\\Names.Dat", std::string(96 * 11, ' '));
    EXPECT_TRUE(OptionItemsListed(fs, "C:\\opts\\"));
}

class RecordingStatus : public NoUpdateStatus {
public:
    void Show(StatusLine line, const std::string& text) override { texts[line].push_back(text); }
    std::map<StatusLine, std::vector<std::string>> texts;
};

class BulletinRun : public ::testing::Test {
protected:
    BulletinRun() {
        t.UseDefaultFolders();
        ctx.shell.DownloadInFolder = in;
        ctx.shell.DownloadOutFolder = out;
        ctx.shell.WMOptionsPath = "C:\\vornwin\\data\\";
        t.WriteFile(out + "keep", "");
        t.WriteFile(in + "keep", "");
    }
    BulletinStep Run(const std::string& folder = "C:\\vornwin\\data\\") {
        return UpdateAdjustmentsList(ctx, status, folder, " 15SEP98 ", mark);
    }
    test::TestContext t;
    Context& ctx = t.ctx;
    RecordingStatus status;
    const std::string in = "C:\\dl\\In\\", out = "C:\\dl\\Out\\";
    const std::string list = "C:\\vornwin\\data\\Adjust.Lst";
    UnfinishedDay mark = UnfinishedDay::Read(ctx.fs(), out + "15SEP98.dX");
};

TEST_F(BulletinRun, EachBulletinTakenOnceAfterItsLinesAreAppended) {
    t.WriteFile(in + "15SEP98.Asx.Btn",
                "BI,ABC,ASX.STK,,N,15SEP98,1,4\r\nBI,XYZ,ASX.OPT,,N,15SEP98,1,2\r\nBI,A:B,SUM,,N\r\n");
    t.WriteFile(in + "15SEP98.Sfe.Btn", "SP,FUT,SFE.FUT,,N,15SEP98,2,1\r\n");
    t.WriteFile(out + "15SEP98.Sfe.Btx", "");  // taken before
    t.WriteFile(in + "15SEP98.Wcm.Btn", "");    // empty: not taken
    t.WriteFile(in + "15SEP98.Btn", "DC,OLD,SUM,,N,\n");
    t.WriteFile(list, "EN,QQQ,,,,,,,,,\r\n");

    EXPECT_EQ(Run().unusable, 1);
    EXPECT_EQ(t.ReadFile(list),
              "EN,QQQ,,,,,,,,,\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\nDC,OLD,15SEP98,,Y,\r\n");
    EXPECT_TRUE(ctx.download.AdjustItemsAdded);
    EXPECT_EQ(t.ReadFile(out + "15SEP98.Asx.Btx"), t.ReadFile(in + "15SEP98.Asx.Btn"));
    EXPECT_TRUE(t.Exists(out + "15SEP98.Btx"));
    EXPECT_EQ(t.ReadFile(out + "15SEP98.Sfe.Btx"), "");
    EXPECT_FALSE(t.Exists(out + "15SEP98.Wcm.Btx"));
    EXPECT_EQ(status.texts[StatusLine::File],
              (std::vector<std::string>{"Checking and updating adjustments list.", ""}));

    // A second run for the day appends nothing; the empty one, once filled, is taken.
    ctx.download.AdjustItemsAdded = false;
    t.WriteFile(in + "15SEP98.Wcm.Btn", "DI,OVS1,WCM.OVS,,N,15SEP98,,,3");
    Run();
    EXPECT_EQ(t.ReadFile(list),
              "EN,QQQ,,,,,,,,,\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\nDC,OLD,15SEP98,,Y,\r\n"
              "DI,OVS1,OVS,,N,15SEP98,,,3\r\n");
    EXPECT_TRUE(t.Exists(out + "15SEP98.Wcm.Btx"));
}

TEST_F(BulletinRun, AppendedItemsStartOnALineOfTheirOwn) {
    // A list edited by hand, its last line without an end (or half of one).
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"EN,QQQ,,,N", "EN,QQQ,,,N\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\n"},
        {"EN,QQQ,,,N\r", "EN,QQQ,,,N\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\n"},
        {"EN,QQQ,,,N\n", "EN,QQQ,,,N\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\n"},
        {"EN,QQQ,,,N\r\n", "EN,QQQ,,,N\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\n"},
        {"", "BI,ABC,15SEP98,,N,15SEP98,1,4\r\n"},
    };
    for (const auto& c : cases) {
        t.WriteFile(in + "15SEP98.Asx.Btn", "BI,ABC,ASX.STK,,N,15SEP98,1,4\r\n");
        if (t.Exists(out + "15SEP98.Asx.Btx")) t.ctx.fs().Remove(out + "15SEP98.Asx.Btx");
        t.WriteFile(list, c.before);
        Run();
        EXPECT_EQ(t.ReadFile(list), c.after) << c.before;
        EXPECT_EQ(SplitLines(t.ReadFile(list)).size(), *c.before ? 2u : 1u) << c.before;
    }
}

TEST_F(BulletinRun, AFailedAppendLeavesTheBulletinUntaken) {
    t.WriteFile(in + "15SEP98.Asx.Btn", "BI,ABC,ASX.STK,,N,15SEP98,1,4\r\n");
    t.WriteFile(in + "15SEP98.Btn", "BI,DEF,SUM,,N,15SEP98,1,4\r\n");
    // The list's folder does not exist; the failure names the list and the
    // bulletin, and the step ends there.
    EXPECT_EQ(Run("C:\\missing\\").failed,
              "C:\\missing\\Adjust.Lst (the maintenance items of 15SEP98.Asx.Btn not added)");
    EXPECT_FALSE(t.Exists(out + "15SEP98.Asx.Btx"));
    EXPECT_FALSE(t.Exists(out + "15SEP98.Btx"));
    EXPECT_FALSE(ctx.download.AdjustItemsAdded);
    EXPECT_EQ(status.texts[StatusLine::File].back(), "");
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(Run().failed, "");
    EXPECT_EQ(t.ReadFile(list), "BI,ABC,15SEP98,,N,15SEP98,1,4\r\nBI,DEF,15SEP98,,N,15SEP98,1,4\r\n");
}

TEST_F(BulletinRun, ItemsInTheListBeforeTheCopyFailedAreNotAddedAgain) {
    t.WriteFile(in + "15SEP98.Asx.Btn", "BI,ABC,ASX.STK,,N,15SEP98,1,4\r\n");
    t.WriteFile(list, "EN,QQQ,,,N\r\n");
    // A folder in the copy's place: the items go in, the copy fails.
    fsys::create_directories(t.Host(out + "15SEP98.Asx.Btx"));
    EXPECT_EQ(Run().failed, out + "15SEP98.Asx.Btx");
    const std::string taken = "EN,QQQ,,,N\r\nBI,ABC,15SEP98,,N,15SEP98,1,4\r\n";
    EXPECT_EQ(t.ReadFile(list), taken);
    // The next update, a new start of the program, takes the copy alone.
    fsys::remove(t.Host(out + "15SEP98.Asx.Btx"));
    mark = UnfinishedDay::Read(ctx.fs(), out + "15SEP98.dX");
    ctx.download.AdjustItemsAdded = false;
    EXPECT_EQ(Run().failed, "");
    EXPECT_EQ(t.ReadFile(list), taken);
    EXPECT_TRUE(t.Exists(out + "15SEP98.Asx.Btx"));
    EXPECT_TRUE(ctx.download.AdjustItemsAdded);  // not yet announced
    // A list changed since (here: emptied) gets the items again.
    fsys::remove(t.Host(out + "15SEP98.Asx.Btx"));
    t.WriteFile(list, "");
    EXPECT_EQ(Run().failed, "");
    EXPECT_EQ(t.ReadFile(list), "BI,ABC,15SEP98,,N,15SEP98,1,4\r\n");
}

TEST_F(BulletinRun, UnknownFoldersOrNoBulletinTouchNothing) {
    t.WriteFile(in + "15SEP98.Btn", "BI,DEF,SUM,,N,15SEP98,1,4\r\n");
    using P = std::pair<std::string, std::string>;
    for (const auto& [i, o] : {P{"unknown", out}, P{in, "unknown"}, P{in, " "}}) {
        ctx.shell.DownloadInFolder = i;
        ctx.shell.DownloadOutFolder = o;
        Run();
    }
    EXPECT_TRUE(status.texts.empty());
    EXPECT_FALSE(t.Exists(list));
    ctx.shell.DownloadInFolder = in;
    ctx.shell.DownloadOutFolder = out;
    t.WriteFile(out + "15SEP98.Btx", "");
    Run();
    EXPECT_EQ(status.texts[StatusLine::File].size(), 2u);
    EXPECT_FALSE(t.Exists(list));
    EXPECT_FALSE(ctx.download.AdjustItemsAdded);
}

}  // namespace
}  // namespace vorn
