// MAKE ADJUSTMENTS over small data folders: the price events, the name events
// with the rebuild of the name file, the list rewritten after every row, and
// a run cut short.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "adjust/AdjListGrid.h"
#include "adjust/BulkRun.h"
#include "datafiles/Records.h"
#include "platform/Errors.h"
#include "platform/FileChanges.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PriceRecordAt;

// Days 1 .. count of March 2004 (dates as numbers), every price `price`.
std::string March(int first, int last, float price) {
    // Every price of a day equals price. Volume is 1000 plus the day, so each record can be told
    // apart after a rescale, which leaves volume alone.
    std::string b;
    for (int d = first; d <= last; ++d)
        b += test::PriceDay(std::to_string(20040300 + d), price, price, price, price, 1000 + d);
    return b;
}

// Decodes the nth name entry, counted from 1, from the file's 96-byte records.
NameRecord EntryAt(const std::string& names, int n) {
    NameRecord r;
    DecodeNameRecord(names.data() + (n - 1) * 96, r);
    return r;
}

// refusing is declared before t, so it is destroyed after t. status collects every message the run
// shows, in order.
struct BulkRunTest : ::testing::Test {
    std::unique_ptr<test::RefusingFolder> refusing;
    test::TestContext t;
    Context& ctx = t.ctx;
    std::string data;
    std::vector<std::string> status;

    BulkRunTest() {
        t.UseDefaultFolders();
        // Service 1 is the setting under which a run goes ahead; under service 2 nothing runs.
        ctx.shell.DataService = 1;
        data = ctx.shell.ChtData;
        t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "DEF", "XYZ", "OLD"}));
    }
    void List(const std::vector<std::string>& lines, const std::string& folder = "") {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        // Each row ends with CRLF. The list goes to the data folder unless another folder is
        // given.
        t.WriteFile((folder.empty() ? data : folder) + "Adjust.Lst", text);
    }
    // Loads the list as the window does and runs it.
    BulkRunResult Run(std::vector<MaintenanceItem>* left = nullptr, const std::string& folder = "") {
        // Rows are loaded and filtered exactly as the window does, so the run sees the same rows.
        // The rows left after the run are copied out for the test to inspect.
        AdjListFile file(AdjustListPath(folder.empty() ? data : folder));
        std::vector<MaintenanceItem> rows = RowsToShow(file.Load(ctx.fs()));
        status.clear();
        const BulkRunResult r =
            MakeAdjustments(ctx, file, rows, [this](const std::string& s) { status.push_back(s); });
        if (left) *left = rows;
        return r;
    }
    bool Shown(const std::string& s) const {
        return std::find(status.begin(), status.end(), s) != status.end();
    }
    std::string ListText(const std::string& folder = "") {
        return t.ReadFile((folder.empty() ? data : folder) + "Adjust.Lst");
    }
};

TEST_F(BulkRunTest, PriceEventsRescaleAndMarkTheEventRecord) {
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    t.WriteFile(data + "DEF.WDT", March(1, 10, 5));
    t.WriteFile(data + "XYZ.WDT", March(1, 10, 1));
    t.WriteFile(data + "OLD.WDT", March(1, 10, 1));
    t.WriteFile(ctx.shell.ChtMiscFolder + "DEF.txt", "T,8.25,20040301,5.00,note,1\r\n");
    // 1 for 3 gives 0.75. The event record is record 4, the last one before the 5th, so closes of
    // 2 on records 1 to 4 become 1.5 while record 5 keeps 2. The DEF dividend of 25 cents on a
    // close of 5 gives 0.95, and the 5.00 in DEF.txt, dated before the event, becomes 4.75. Five
    // rows apply: both BI Y rows' partner rows, DI, both SP rows and the EN row. The lower-case y
    // counts as Y.
    List({"BI,ABC,SUM,,Y,05MAR04,1,3,,",  // 1 for 3: 0.75 on the 4th
          "DI,DEF,SUM,,Y,06MAR04,,,25,",  // a weekend date: the 5th
          "SP,XYZ,SUM,,y,05MAR04,-9,10,,", "SP,OLD,SUM,,Y,08MAR04,1,1,,",
          "BI,ABC,SUM,,N,05MAR04,1,3,,", "EN,ABC,SUM,,Y,05MAR04,,,,"});
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left);
    EXPECT_EQ(r.applied, 5);
    EXPECT_EQ(r.skipped, 0);

    const std::string abc = t.ReadFile(data + "ABC.WDT");
    EXPECT_EQ(PriceRecordAt(abc, 4).AdjFactor, 0.75f);
    EXPECT_EQ(PriceRecordAt(abc, 4).AdjDesc, "bi            ");
    EXPECT_EQ(PriceRecordAt(abc, 1).Close, 1.5f);
    EXPECT_EQ(PriceRecordAt(abc, 5).Close, 2.0f);
    EXPECT_EQ(PriceRecordAt(abc, 1).Volume, 1001);
    const std::string def = t.ReadFile(data + "DEF.WDT");
    EXPECT_EQ(PriceRecordAt(def, 5).AdjFactor, 0.95f);
    EXPECT_EQ(PriceRecordAt(def, 5).AdjDesc.substr(0, 5), "dv.25");
    EXPECT_EQ(PriceRecordAt(def, 6).Close, 5.0f);
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtMiscFolder + "DEF.txt").substr(0, 22), "T,8.25,20040301,4.75,n");
    const std::string xyz = t.ReadFile(data + "XYZ.WDT");
    EXPECT_EQ(PriceRecordAt(xyz, 4).AdjFactor, 10.0f);
    EXPECT_EQ(PriceRecordAt(xyz, 4).AdjDesc.substr(0, 2), "ss");
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "OLD.WDT"), 7).AdjDesc.substr(0, 2), "bi");
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "OLD.WDT"), 1).Close, 0.5f);

    EXPECT_TRUE(Shown("Adjustment :ABC  bi"));
    EXPECT_TRUE(Shown("Adjustment :DEF  dv.25"));
    EXPECT_TRUE(Shown("Checking ABC"));
    // Only the row flagged N is left.
    ASSERT_EQ(left.size(), 1u);
    // The row is rewritten with one more, empty field, which is the column that holds a skip
    // reason.
    EXPECT_EQ(ListText(), "BI,ABC,SUM,,N,05MAR04,1,3,,,\r\n");
}

// Each case shows that prices are multiplied by the four-decimal amount. For example, 1.4994 *
// 0.6667 = 0.99964998 gives 0.9996, while the float 0.66670000553 would round elsewhere. The event
// record for the 4th is record 3, so records 1 to 3 are all rescaled and record 3 stores the
// factor.
TEST_F(BulkRunTest, RatioEventsMultiplyByTheFourDecimalFactor) {
    // Prices where the single 0.6667f (0.66670000553...) and the amount
    // 0.6667 round to different ten-thousandths.
    struct Case {
        float price;
        const char* a;
        const char* b;
        float factor;  // stored on the event record: the single of f
        float rescaled;
    } cases[] = {
        {1.4994f, "1", "2", 0.6667f, 0.9996f},  // 0.99964998, not 0.9997
        {1.5f, "1", "2", 0.6667f, 1.0f},        // not 1.0001
        {2.4988f, "1", "2", 0.6667f, 1.6659f},
        {1.25f, "2", "7", 0.7778f, 0.9722f},
        {1.5f, "1", "5", 0.8333f, 1.25f},       // not 1.2499
        {1.9991f, "1", "5", 0.8333f, 1.6659f},
        {2.5f, "1", "10", 0.9091f, 2.2728f},
    };
    for (const Case& c : cases) {
        t.WriteFile(data + "ABC.WDT", March(1, 3, c.price));
        // The market field is left empty here, and the row still applies.
        List({std::string("BI,ABC,,,Y,04MAR04,") + c.a + "," + c.b + ",,"});
        EXPECT_EQ(Run().applied, 1) << c.price;
        const std::string abc = t.ReadFile(data + "ABC.WDT");
        EXPECT_EQ(PriceRecordAt(abc, 1).Close, c.rescaled) << c.price << " " << c.b;
        EXPECT_EQ(PriceRecordAt(abc, 3).Open, c.rescaled) << c.price << " " << c.b;
        EXPECT_EQ(PriceRecordAt(abc, 3).AdjFactor, c.factor) << c.b;
    }
}

TEST_F(BulkRunTest, ACodeChangeOverAnEmptyOldFileSaysNothing) {
    // OLD has no history, so the change only drops the OLD entry, since NEW already has one. No
    // Name Change message is shown and no NEW.WDT is made.
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"OLD", "NEW"}));
    t.WriteFile(data + "OLD.WDT", "");
    List({"NC,OLD,,,Y,08MAR04,NEW,,,"});
    EXPECT_EQ(Run().applied, 1);
    std::vector<std::string> shown;
    for (const std::string& s : status)
        if (!s.empty()) shown.push_back(s);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Checking OLD");
    EXPECT_EQ(shown[1].rfind("Adjustments completed", 0), 0u);  // the run's summary
    // The old entry went; the files are as they were.
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"NEW"}));
    EXPECT_EQ(t.ReadFile(data + "OLD.WDT"), "");
    EXPECT_FALSE(t.Exists(data + "NEW.WDT"));
}

TEST_F(BulkRunTest, SkippedRowsStayFlaggedNWithTheirReason) {
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    t.WriteFile(data + "DEF.WDT", March(1, 10, 0));
    const std::string abc = t.ReadFile(data + "ABC.WDT");
    // The expected reasons in the loop below follow these rows in order, with the applied row left
    // out. A/B is refused as a file name, and the lower-case abc row repeats the applied row.
    // DEF's closes are 0, so its dividend has no close to divide.
    List({"BI,ABC,SUM,,Y,05MAR04,2,0,,",      // zero term
          "BI,ABC,SUM,,Y,02MAR04,1,4,,",      // only one record before the date
          "BI,ABC,SUM,,Y,31FEB04,1,4,,",      // no such day
          "BI,QQQ,SUM,,Y,05MAR04,1,4,,",      // no price file
          "DI,DEF,SUM,,Y,05MAR04,,,25,",      // close 0
          "BI,A/B,SUM,,Y,05MAR04,1,4,,",      // not a file name
          "BI,ABC,SUM,,Y,05MAR04,-11,10,,",   // a negative factor
          "BI,ABC,SUM,,Y,05MAR04,1,4,,",      // applied
          "BI,abc,SUM,,Y,05MAR04,1,4,,"});    // the same row again
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left);
    EXPECT_EQ(r.applied, 1);
    EXPECT_EQ(r.skipped, 8);
    ASSERT_EQ(left.size(), 8u);
    const char* reasons[] = {"terms of 0",        "no record before the date",
                             "date not DDMMMYY",  "no price file",
                             "no close or no dividend", "code not usable as a file name",
                             "no factor above 0", "same as an item applied in this run"};
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].Flag(), "N") << i;
        EXPECT_EQ(left[i].Field(10), reasons[i]) << i;
    }
    // 1 for 4 gives 0.8, so a close of 2 becomes 1.6 only once; a second application would give
    // 1.28.
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "ABC.WDT"), 1).Close, 1.6f);  // applied once
    EXPECT_NE(status.back().find("1 applied; 8 skipped"), std::string::npos);
}

TEST_F(BulkRunTest, ARowAppliedBeforeIsNotAppliedAgain) {
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,", "DI,ABC,SUM,,Y,05MAR04,,,10,"});
    const std::string list = ListText();
    Run();
    const std::string once = t.ReadFile(data + "ABC.WDT");
    // Two events on the same event record share its description, joined by '+'.
    EXPECT_EQ(PriceRecordAt(once, 4).AdjDesc.substr(0, 8), "bi+dv.1 ");  // both on one record
    // The work was done but the list not yet marked (a run cut short there).
    t.WriteFile(data + "Adjust.Lst", list);
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left);
    EXPECT_EQ(r.applied, 0);
    EXPECT_EQ(t.ReadFile(data + "ABC.WDT"), once);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Field(10), "already applied on 20040304");
}

TEST_F(BulkRunTest, ARunCutShortAfterRowTwoNeverAppliesARowTwice) {
    for (const char* c : {"ABC", "DEF", "XYZ"}) t.WriteFile(data + c + ".WDT", March(1, 10, 2));
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,", "DI,DEF,SUM,,Y,05MAR04,,,10,",
          "BI,XYZ,SUM,,Y,05MAR04,1,4,,", "DC,OLD,SUM,,Y,05MAR04,,,,"});
    // The run dies as row 3 starts.
    t.taskBox.onValue = [](int row) {
        if (row == 3) throw std::runtime_error("power cut");
    };
    EXPECT_THROW(Run(), std::runtime_error);
    const std::string cut = ListText();
    // The list is rewritten after each row, so row 1 already carries flag D when the run dies.
    EXPECT_EQ(cut.substr(0, cut.find("\r\n")), "BI,ABC,SUM,,D,05MAR04,1,4,,,");
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "XYZ.WDT"), 1).Close, 2.0f);

    t.taskBox.onValue = nullptr;
    // The rows flagged D leave without being applied again. Rows 3 and 4 then apply: XYZ gets 0.8,
    // and the dividend of 10 cents on 2 gives DEF 0.95, so 1.9.
    const BulkRunResult r = Run();
    EXPECT_EQ(r.applied, 2);  // rows 3 and 4 only
    EXPECT_EQ(r.skipped, 0);
    for (const char* c : {"ABC", "DEF", "XYZ"})
        EXPECT_NEAR(PriceRecordAt(t.ReadFile(data + c + ".WDT"), 1).Close,
                    std::string(c) == "DEF" ? 1.9f : 1.6f, 1e-6)
            << c;
    EXPECT_EQ(ListText(), "");
}

TEST_F(BulkRunTest, AListThatCannotBeRewrittenStopsTheRun) {
    for (const char* c : {"ABC", "DEF"}) t.WriteFile(data + c + ".WDT", March(1, 10, 2));
    t.MapDrive('D');
    ctx.shell.ChtData = "D:\\list\\";
    t.WriteFile("D:\\list\\Names.dat", "");
    // The list lives apart from the prices (service 3: the equities folder
    // line differs from the folder the rows work in).
    ctx.shell.DataService = 3;
    t.WriteFile("C:\\vornwin\\WMPaths.lst", data + "\r\n" + data + "\r\n" + data + "\r\n" + data +
                                                "\r\n" + data + "\r\n 0\r\n" + data + "\r\n");
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,", "BI,DEF,SUM,,Y,05MAR04,1,4,,"}, "D:\\list\\");
    t.taskBox.onValue = [this](int row) {
        // From row 2 on, the list folder refuses writes, so recording row 2's start fails and the
        // run throws VbError.
        if (row == 2) refusing = std::make_unique<test::RefusingFolder>(t.Host("D:\\list\\"));
    };
    EXPECT_THROW(Run(nullptr, "D:\\list\\"), VbError);
    // The refusal depends on the host, so without it there is nothing to check.
    if (!refusing || !refusing->active()) GTEST_SKIP() << "folders cannot refuse writes here";
    refusing.reset();
    t.taskBox.onValue = nullptr;
    // Row 2 could not record its start, so it changed nothing: the next run
    // applies it, once, as one run would have.
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left, "D:\\list\\");
    EXPECT_EQ(r.applied, 1);
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "DEF.WDT"), 1).Close, 1.6f);
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "ABC.WDT"), 1).Close, 1.6f);
}

TEST_F(BulkRunTest, CancelStopsBetweenRows) {
    for (const char* c : {"ABC", "DEF"}) t.WriteFile(data + c + ".WDT", March(1, 10, 2));
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,", "BI,DEF,SUM,,Y,05MAR04,1,4,,"});
    t.taskBox.onValue = [this](int row) {
        // Cancel is checked between rows: row 1 finishes and is removed, and row 2 stays in the
        // list with flag Y and DEF untouched.
        if (row == 1) ctx.shell.CancelRequested = true;  // pressed while row 1 works
    };
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.applied, 1);
    EXPECT_EQ(ListText(), "BI,DEF,SUM,,Y,05MAR04,1,4,,,\r\n");
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "DEF.WDT"), 1).Close, 2.0f);
    EXPECT_EQ(status.back().rfind("Stopped by Cancel", 0), 0u);
}

TEST_F(BulkRunTest, PriceCorrections) {
    ctx.shell.DataService = 3;
    ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
    const std::string ovs = "C:\\wm\\ovs\\";
    t.WriteFile("C:\\vornwin\\WMPaths.lst", data + "\r\nC:\\wm\\idx\\\r\nC:\\wm\\sfe\\\r\n" + ovs +
                                                "\r\nC:\\wm\\opt\\\r\n 0\r\nC:\\wm\\asx\\\r\n");
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    t.WriteFile(ovs + "GM.WDT", March(1, 10, 2));
    t.WriteFile(ovs + "IBM.WDT", March(1, 10, 2));
    // A single main-file record holding only IBM, so GM's lookup in a non-empty file fails.
    std::string main(61, 'x');
    main.replace(22, 6, "IBM   ");
    t.WriteFile("C:\\derbo\\WMMain.OVS", main);
    List({"PC,ABC,SUM,,Y,05MAR04,C:128,,,", "PC,ABC,SUM,,Y,11MAR04,O:0C:128,,,",
          "PC,GM,OVS,,Y,05MAR04,C:128,,,"});
    const std::string abc = t.ReadFile(data + "ABC.WDT");
    std::vector<MaintenanceItem> left;
    Run(&left);
    const std::string now = t.ReadFile(data + "ABC.WDT");
    EXPECT_EQ(PriceRecordAt(now, 5).Close, 1.28f);
    // The correction applies to the day itself. The 5th is record 5, bytes 200 to 249, and the
    // open, left at 0 in the row, keeps 2.0.
    EXPECT_EQ(now.substr(0, 200) + now.substr(250), abc.substr(0, 200) + abc.substr(250));
    EXPECT_EQ(PriceRecordAt(now, 5).Open, 2.0f);
    EXPECT_TRUE(Shown("Price Changes for ABC"));
    ASSERT_EQ(left.size(), 2u);
    // Row 2's day, the 11th, is past the ten days in the file. GM's row is refused because only
    // IBM is in the main file.
    EXPECT_EQ(left[0].Field(10), "date not in the price file");
    EXPECT_EQ(left[1].Field(10), "code not in WMMAIN.OVS");
    EXPECT_EQ(t.ReadFile(ovs + "GM.WDT"), March(1, 10, 2));

    // An empty main file: prices times 0.01; a missing one is not created.
    t.WriteFile("C:\\derbo\\WMMain.OVS", "");
    List({"PC,GM,OVS,,Y,05MAR04,C:128V:7,,,"});
    Run();
    EXPECT_EQ(PriceRecordAt(t.ReadFile(ovs + "GM.WDT"), 5).Close, 1.28f);
    EXPECT_EQ(PriceRecordAt(t.ReadFile(ovs + "GM.WDT"), 5).Volume, 7);
    std::remove(t.Host("C:\\derbo\\WMMain.OVS").c_str());
    List({"PC,GM,OVS,,Y,05MAR04,C:200,,,"});
    Run();
    EXPECT_EQ(PriceRecordAt(t.ReadFile(ovs + "GM.WDT"), 5).Close, 2.0f);
    EXPECT_FALSE(t.Exists("C:\\derbo\\WMMain.OVS"));
}

TEST_F(BulkRunTest, CodeChangeMergesTheHistoriesAndKeepsBoth) {
    t.WriteFile(data + "OLD.WDT", March(1, 10, 1));
    t.WriteFile(data + "NEW.WDT", March(8, 12, 2));
    t.WriteFile(data + "OLD.OLD", "earlier");
    t.WriteFile(data + "SubListA.Dat", test::ChartListBytes({{3, "XYZ"}, {1, "ABC"}}));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "OLD", "XYZ"}));
    List({"NC,OLD,SUM,,Y,08MAR04,NEW,,,"});
    Run();
    const std::string merged = t.ReadFile(data + "NEW.WDT");
    // The merged file takes OLD's records before the 8th (days 1 to 7, close 1) and NEW's from the
    // 8th on (days 8 to 12, close 2): 12 records of 50 bytes.
    ASSERT_EQ(merged.size(), 12u * 50);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(PriceRecordAt(merged, n).Close, n < 8 ? 1.0f : 2.0f) << n;
    EXPECT_EQ(t.ReadFile(data + "OLD.OLD"), "earlier");
    // OLD.OLD already exists, so the old history is set aside as OLD.OLD1 rather than over the
    // older copy. NEW's own history goes to NEW.OLD.
    EXPECT_EQ(t.ReadFile(data + "OLD.OLD1"), March(1, 10, 1));
    EXPECT_EQ(t.ReadFile(data + "NEW.OLD"), March(8, 12, 2));
    EXPECT_FALSE(t.Exists(data + "OLD.WDT"));
    // Only the old code had an entry: it takes the new code, so the merged file is reached.
    EXPECT_EQ(EntryAt(t.ReadFile(data + "Names.dat"), 2).Code, "NEW   ");
    EXPECT_TRUE(Shown("Name Change :OLDto  NEW"));

    // The same change again: its message, the row leaves, no file is touched.
    const std::string names = t.ReadFile(data + "Names.dat");
    List({"NC,OLD,SUM,,Y,08MAR04,NEW,,,"});
    // A change already made still counts as applied and shows its message, but touches no file.
    const BulkRunResult again = Run();
    EXPECT_EQ(again.applied, 1);
    EXPECT_TRUE(Shown("Name Change :OLDto  NEW"));
    EXPECT_EQ(t.ReadFile(data + "NEW.WDT"), merged);
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), names);
    EXPECT_EQ(ListText(), "");
}

TEST_F(BulkRunTest, CodeChangeWithoutANewFileRenames) {
    t.WriteFile(data + "OLD.WDT", March(1, 10, 1));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "OLD", "XYZ", "TWIN", "TWIN"}));
    t.WriteFile(data + "SubListB.Dat", test::ChartListBytes({{3, "XYZ"}}));
    t.WriteFile(data + "TWIN.WDT", March(1, 10, 1));
    List({"NC,OLD,SUM,,Y,08MAR04,NEW,,,", "NC,TWIN,SUM,,Y,08MAR04,TWIN,,,",
          "NC,XYZ,SUM,,Y,8MAR04,QQQ,,,"});
    std::vector<MaintenanceItem> left;
    Run(&left);
    // With no NEW.WDT, the old file is renamed to it and no .OLD copy is kept. The name file keeps
    // all five entries.
    EXPECT_EQ(t.ReadFile(data + "NEW.WDT"), March(1, 10, 1));
    EXPECT_FALSE(t.Exists(data + "OLD.OLD"));
    const std::string names = t.ReadFile(data + "Names.dat");
    ASSERT_EQ(names.size(), 5u * 96);  // nothing dropped
    EXPECT_EQ(EntryAt(names, 2).Code, "NEW   ");
    EXPECT_EQ(EntryAt(names, 4).Code, "TWIN  ");
    ASSERT_EQ(left.size(), 2u);
    // TWIN to TWIN is refused. The one-digit day in 8MAR04 fails the strict date.
    EXPECT_EQ(left[0].Field(10), "old and new code the same");
    EXPECT_EQ(left[1].Field(10), "date not DDMMMYY");
}

TEST_F(BulkRunTest, RemovalSetsTheFileAsideAndRebuildsEveryFolderTouched) {
    ctx.shell.DataService = 3;
    const std::string idx = "C:\\wm\\idx\\";
    t.WriteFile("C:\\vornwin\\WMPaths.lst", data + "\r\n" + idx + "\r\nC:\\wm\\sfe\\\r\nC:\\wm\\ovs\\\r\n"
                                                "C:\\wm\\opt\\\r\n 0\r\nC:\\wm\\asx\\\r\n");
    t.WriteFile(data + "DEF.WDT", March(1, 10, 1));
    t.WriteFile(idx + "Names.dat", test::NameFileBytes({"XAO", "XJO", "XAI"}));
    t.WriteFile(idx + "SubListA.Dat", test::ChartListBytes({{3, "XAI"}}));
    t.WriteFile(data + "SubListA.Dat", test::ChartListBytes({{3, "XYZ"}}));
    List({"DC,DEF,SUM,,Y,05MAR04,,,,", "DC,XJO,IDX,,Y,05MAR04,,,,", "NI,GHI,SUM,,Y,Ghi Mining,123,,,"});
    t.WriteFile(data + "GHI.WDT", March(1, 10, 1));
    Run();
    // The removed file is set aside as DEF.OLD. Names.bak keeps the entries as they were before
    // the rebuild, with DEF flagged 9.
    EXPECT_EQ(t.ReadFile(data + "DEF.OLD"), March(1, 10, 1));
    EXPECT_FALSE(t.Exists(data + "DEF.WDT"));
    const std::string bak = t.ReadFile(data + "Names.bak");
    EXPECT_EQ(EntryAt(bak, 2).Code, "DEF   ");
    EXPECT_EQ(EntryAt(bak, 2).Flag, 9);
    const std::string names = t.ReadFile(data + "Names.dat");
    // The four fixture entries lose DEF and gain GHI, so XYZ moves up to entry 2 and GHI takes
    // entry 4. The name is stored in upper case.
    ASSERT_EQ(names.size(), 4u * 96);
    EXPECT_EQ(EntryAt(names, 2).Code, "XYZ   ");
    // The new entry: flag 0, bands 0, Id and spare blank.
    const NameRecord ghi = EntryAt(names, 4);
    EXPECT_EQ(ghi.Code, "GHI   ");
    EXPECT_EQ(ghi.Name.substr(0, 10), "GHI MINING");
    EXPECT_EQ(ghi.IndClass, "123");
    EXPECT_EQ(ghi.Flag, 0);
    EXPECT_EQ(ghi.PctAbove + ghi.PctBelow + ghi.BollAbove + ghi.BollBelow + ghi.Category, 0);
    EXPECT_EQ(ghi.Id, " ");
    EXPECT_EQ(ghi.RecType, 4);
    EXPECT_EQ(names.substr(3 * 96 + 90, 6), "      ");
    EXPECT_TRUE(Shown("Removal :DEF"));
    EXPECT_TRUE(Shown("Adding GHI GHI MINING to Name File"));
    // Both folders rebuilt, and the chart lists of both renumbered.
    EXPECT_EQ(t.ReadFile(idx + "Names.dat").size(), 2u * 96);
    EXPECT_EQ(t.ReadFile(idx + "SubListA.Dat"), test::ChartListBytes({{2, "XAI"}}));
    EXPECT_EQ(t.ReadFile(data + "SubListA.Dat"), test::ChartListBytes({{2, "XYZ"}}));
}

TEST_F(BulkRunTest, AFolderWithoutANameFileGetsOneWhenRebuilt) {
    std::remove(t.Host(data + "Names.dat").c_str());
    t.WriteFile(data + "DEF.WDT", March(1, 10, 1));
    List({"DC,DEF,,,Y,05MAR04,,,,"});
    EXPECT_EQ(Run().applied, 1);
    ASSERT_TRUE(t.Exists(data + "Names.dat"));
    // The rebuild creates an empty name file and backup where none existed. The rebuild marker is
    // gone once the run ends.
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), "");
    EXPECT_EQ(t.ReadFile(data + "names.bak"), "");
    EXPECT_EQ(t.ReadFile(data + "DEF.OLD"), March(1, 10, 1));
    EXPECT_FALSE(t.Exists(data + kRebuildMarker));
}

TEST_F(BulkRunTest, NameEvents) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "ABC"}));
    List({"NL,ABC,SUM,,Y,A Very Long Name Of More Than Thirty Five Letters,1234,,,",
          "NI,QQQ,SUM,,Y,No File Yet,,,,", "NI,RRR,SUM,,Y,,,,,"});
    std::vector<MaintenanceItem> left;
    const BulkRunResult r = Run(&left);
    const std::string names = t.ReadFile(data + "Names.dat");
    ASSERT_EQ(names.size(), 2u * 96);
    // The new name is upper-cased and cut to 35 characters, and the class 1234 is cut to 3. Only
    // the first ABC entry takes them.
    EXPECT_EQ(EntryAt(names, 1).Name, "A VERY LONG NAME OF MORE THAN THIRT");
    EXPECT_EQ(EntryAt(names, 1).IndClass, "123");
    EXPECT_EQ(EntryAt(names, 2).Name, std::string(35, ' '));
    // QQQ has no price file yet, so its row waits with flag Y and is counted as waiting. RRR's
    // empty name is refused.
    EXPECT_EQ(r.waiting, 1);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Flag(), "Y");  // waits for its price file
    EXPECT_EQ(left[1].Field(10), "no name");
}

TEST_F(BulkRunTest, NothingRunsWithoutRowsOrUnderOtherServices) {
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,"});
    ctx.shell.DataService = 2;
    // Under service 2 nothing runs and the list is left as written.
    EXPECT_FALSE(Run().ran);
    EXPECT_EQ(ListText(), "BI,ABC,SUM,,Y,05MAR04,1,4,,\r\n");
    ctx.shell.DataService = 1;
    std::remove(t.Host(data + "Adjust.Lst").c_str());
    // Without a list file the window shows only a placeholder row, so nothing runs and no list is
    // created.
    EXPECT_FALSE(Run().ran);  // the placeholder row
    EXPECT_FALSE(t.Exists(data + "Adjust.Lst"));
}

// While it lives, every rename onto a file of this name fails, as on a full disk.
class RefusedRenameOnto {
public:
    // The target is kept in a function-local static because the watcher is a plain function and
    // can carry no state. The previous watcher is restored on destruction, and copying is deleted
    // so that the restore happens once.
    explicit RefusedRenameOnto(std::string name) {
        Target() = std::move(name);
        previous_ = SetFileChangeWatcher(&Watch);
    }
    ~RefusedRenameOnto() { SetFileChangeWatcher(previous_); }
    RefusedRenameOnto(const RefusedRenameOnto&) = delete;
    RefusedRenameOnto& operator=(const RefusedRenameOnto&) = delete;

private:
    static std::string& Target() {
        static std::string target;
        return target;
    }
    static void Watch(FileChange what, const std::filesystem::path& path) {
        if (what == FileChange::Rename && path.filename() == Target()) throw VbError(61);
    }
    FileChangeWatcher previous_;
};

TEST_F(BulkRunTest, RowsOfASecurityWaitForItsUnfinishedRow) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"DDD", "XYZ"}));
    t.WriteFile(data + "DDD.WDT", March(1, 4, 1));
    t.WriteFile(data + "AAA.WDT", March(3, 10, 3));
    t.WriteFile(data + "XYZ.WDT", March(1, 10, 2));
    // DDD's old file cannot be set aside, so its row stays unfinished. Every later row of DDD, of
    // AAA (DDD's new code) and of BBB (AAA's new code in a waiting row) waits. XYZ belongs to none
    // of these codes, so it applies.
    List({"NC,DDD,SUM,,Y,04MAR04,AAA,,,",    // its old file cannot be set aside
          "DI,AAA,SUM,,Y,06MAR04,,,10,",     // of the new code: waits
          "BI,XYZ,SUM,,Y,05MAR04,1,4,,",     // another security: applied
          "DI,DDD,SUM,,Y,06MAR04,,,10,",     // of the old code: waits
          "NC,AAA,SUM,,Y,09MAR04,BBB,,,",    // of a waiting code: waits, and so BBB does
          "PC,BBB,SUM,,Y,10MAR04,C:2.5,,,"});
    std::vector<MaintenanceItem> left;
    BulkRunResult first;
    {
        RefusedRenameOnto refused("DDD.OLD");
        first = Run(&left);
    }
    EXPECT_EQ(first.applied, 1);
    // The five rows are the unfinished one and the four that wait. All keep flag Y so a later run
    // takes them.
    EXPECT_EQ(first.unfinished, 5);
    ASSERT_EQ(left.size(), 5u);
    for (const MaintenanceItem& row : left) EXPECT_EQ(row.Flag(), "Y") << row.Code();
    EXPECT_EQ(left[0].Field(10).rfind("unfinished: ", 0), 0u);
    EXPECT_EQ(left[1].Field(10), "not begun: waits for an unfinished row of AAA");
    EXPECT_EQ(left[2].Field(10), "not begun: waits for an unfinished row of DDD");
    EXPECT_EQ(left[3].Field(10), "not begun: waits for an unfinished row of AAA");
    EXPECT_EQ(left[4].Field(10), "not begun: waits for an unfinished row of BBB");
    EXPECT_EQ(t.ReadFile(data + "AAA.WDT"), March(3, 10, 3));  // no dividend on the old history
    EXPECT_EQ(PriceRecordAt(t.ReadFile(data + "XYZ.WDT"), 1).Close, 1.6f);

    // The next run takes them in their order: the merge, the dividend on the
    // merged history, its move to BBB, the correction.
    const BulkRunResult second = Run(&left);
    EXPECT_EQ(second.applied, 4);
    EXPECT_EQ(second.unfinished, 0);
    const std::string bbb = t.ReadFile(data + "BBB.WDT");
    ASSERT_EQ(bbb.size(), 10u * 50);
    EXPECT_EQ(PriceRecordAt(bbb, 1).Close, 0.9667f);  // the old code's, times 1 - .10 / 3
    EXPECT_EQ(PriceRecordAt(bbb, 5).AdjDesc.substr(0, 5), "dv.1 ");
    EXPECT_EQ(PriceRecordAt(bbb, 6).Close, 3.0f);
    EXPECT_EQ(PriceRecordAt(bbb, 10).Close, 2.5f);
    // Both histories kept once, as one run keeps them.
    EXPECT_EQ(t.ReadFile(data + "AAA.OLD"), March(3, 10, 3));
    EXPECT_EQ(t.ReadFile(data + "DDD.OLD"), March(1, 4, 1));
    EXPECT_FALSE(t.Exists(data + "AAA.OLD1"));
    // After the merge DDD has no price file, so its dividend row is refused.
    EXPECT_EQ(ListText(), "DI,DDD,SUM,,N,06MAR04,,,10,no price file,\r\n");
}

// Every change of the disk, in order, while it lives.
class ChangeLog {
public:
    struct Change {
        FileChange what;
        std::filesystem::path path;
    };
    // The log is a static cleared on construction, so each instance sees only the changes made
    // while it lives.
    ChangeLog() {
        Log().clear();
        previous_ = SetFileChangeWatcher(&Watch);
    }
    ~ChangeLog() { SetFileChangeWatcher(previous_); }
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;
    const std::vector<Change>& changes() const { return Log(); }

private:
    static std::vector<Change>& Log() {
        static std::vector<Change> log;
        return log;
    }
    static void Watch(FileChange what, const std::filesystem::path& path) {
        Log().push_back({what, path});
    }
    FileChangeWatcher previous_;
};

// New names, a code change and a removal: each rename in the data folder and
// each write of the name file is flushed before the list's next rewrite (the
// one that records the row done) takes its place.
TEST_F(BulkRunTest, RenamesAndNameWritesReachTheDiskBeforeTheListSaysDone) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"AAA", "BBB", "DDD", "EEE", "XYZ"}));
    t.WriteFile(data + "BBB.WDT", March(1, 10, 1));
    t.WriteFile(data + "AAA.WDT", March(8, 12, 3));
    t.WriteFile(data + "DDD.WDT", March(1, 10, 2));
    t.WriteFile(data + "XYZ.WDT", March(1, 4, 1));
    t.WriteFile(data + "NEW.WDT", March(1, 4, 2));
    // A new name in place and a new entry at the end, then a code change and a removal.
    List({"NI,XYZ,SUM,,Y,Xyz Gold Changed,123", "NL,NEW,SUM,,Y,New Listing Ltd,456",
          "NC,BBB,SUM,,Y,08MAR04,AAA,,,", "DC,DDD,SUM,,Y,08MAR04,,,,"});
    std::vector<ChangeLog::Change> log;
    {
        ChangeLog watch;
        EXPECT_EQ(Run().applied, 4);
        log = watch.changes();
    }
    // Paths are compared after normalizing with a trailing separator, so a folder matches whether
    // or not it ends in a slash.
    const std::filesystem::path folder = (t.Host(data) / "").lexically_normal();
    auto inFolder = [&](const std::filesystem::path& p) { return (p.parent_path() / "").lexically_normal() == folder; };
    auto isFolder = [&](const std::filesystem::path& p) { return (p / "").lexically_normal() == folder; };
    int renames = 0, writes = 0;
    // For each rename in the data folder (other than the list's) and each write of Names.dat, the
    // log is scanned forward to the next rename onto Adjust.Lst, which is the list rewrite taking
    // its place. A flush of the folder, or of Names.dat for a write, must come before it.
    for (std::size_t i = 0; i < log.size(); ++i) {
        const ChangeLog::Change& c = log[i];
        const std::string name = c.path.filename().string();
        const bool renamed = c.what == FileChange::Rename && inFolder(c.path) && name != "Adjust.Lst";
        const bool written = c.what == FileChange::Write && name == "Names.dat";
        if (!renamed && !written) continue;
        renames += renamed;
        writes += written;
        bool flushed = false;
        for (std::size_t j = i + 1; j < log.size(); ++j) {
            const ChangeLog::Change& next = log[j];
            if (next.what == FileChange::Rename && next.path.filename() == "Adjust.Lst") break;
            if (next.what == FileChange::Flush &&
                (renamed ? isFolder(next.path) : next.path.filename() == "Names.dat"))
                flushed = true;
        }
        EXPECT_TRUE(flushed) << (renamed ? "the rename onto " : "the write of ") << name
                             << " is not flushed before the list's next rewrite";
    }
    // The old files set aside, the merged file put in place; the two names
    // and the two flags.
    EXPECT_GE(renames, 3);
    // Each of the four rows writes the name file once.
    EXPECT_EQ(writes, 4);

    // A name file the row makes is a new entry of the folder: the folder is
    // flushed too.
    std::filesystem::remove(t.Host(data + "Names.dat"));
    List({"NL,NEW,SUM,,Y,New Listing Ltd,456"});
    {
        ChangeLog watch;
        EXPECT_EQ(Run().applied, 1);
        log = watch.changes();
    }
    auto next = [&](auto from, FileChange what, const char* name) {
        return std::find_if(from, log.end(), [&](const ChangeLog::Change& c) {
            return c.what == what && c.path.filename() == name;
        });
    };
    const auto made = next(log.begin(), FileChange::Write, "Names.dat");
    const auto listed = next(made, FileChange::Rename, "Adjust.Lst");
    ASSERT_NE(listed, log.end());
    EXPECT_TRUE(std::any_of(made, listed, [&](const ChangeLog::Change& c) {
        return c.what == FileChange::Flush && isFolder(c.path);
    })) << "the folder is not flushed after the name file was made";
}

// After a removal the scan results open the securities they name, as the
// user lists do (the entries after the removed one moved up by one).
TEST_F(BulkRunTest, ListZFollowsTheNameFileAfterARemoval) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"ABC", "ZHU", "ZOP", "ZWF", "ZXC", "ZYI"}));
    t.WriteFile(data + "ZHU.WDT", March(1, 10, 1));
    t.WriteFile(data + "SubListZ.Dat", test::ChartListBytes({{5, "ZXC"}, {2, "ZHU"}, {3, "ZOP"}}));
    List({"DC,ZHU,SUM,,Y,08MAR04,,,,"});
    EXPECT_EQ(Run().applied, 1);
    EXPECT_EQ(t.ReadFile(data + "Names.dat"), test::NameFileBytes({"ABC", "ZOP", "ZWF", "ZXC", "ZYI"}));
    // ZHU, entry 2, is removed. ZOP moves from 3 to 2 and ZXC from 5 to 4, and ZHU's own line
    // leaves the list.
    EXPECT_EQ(t.ReadFile(data + "SubListZ.Dat"), test::ChartListBytes({{4, "ZXC"}, {2, "ZOP"}}));
}

// QQQ is not among the fixture's name entries.
TEST_F(BulkRunTest, ARowThatFailedBeforeItBeganStartsAfresh) {
    // A change of a code the name file does not hold moves nothing, but owes
    // the folder a rebuild, whose mark cannot be written the first time.
    t.WriteFile(data + "QQQ.WDT", March(1, 4, 1));
    t.WriteFile(data + "AAA.WDT", March(3, 10, 3));
    List({"NC,QQQ,SUM,,Y,04MAR04,AAA,,,"});
    std::vector<MaintenanceItem> left;
    {
        RefusedRenameOnto refused(kRebuildMarker);
        // The marker cannot be placed, so the row is left unfinished as not begun. Its files are
        // untouched and a later run starts it afresh.
        EXPECT_EQ(Run(&left).unfinished, 1);
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Field(10).rfind("not begun: ", 0), 0u);

    // The retry changes no price file and sets nothing aside, since QQQ had no entry to move. The
    // marker is removed once the rebuild is done.
    EXPECT_EQ(Run().applied, 1);
    EXPECT_EQ(t.ReadFile(data + "QQQ.WDT"), March(1, 4, 1));
    EXPECT_EQ(t.ReadFile(data + "AAA.WDT"), March(3, 10, 3));
    EXPECT_FALSE(t.Exists(data + "AAA.OLD"));
    EXPECT_FALSE(t.Exists(data + kRebuildMarker));
    EXPECT_EQ(ListText(), "");
}

// The list window as the run sees it: rows in memory over the list file,
// and what the run asked it to show.
struct FakeListGrid : IAdjListGrid {
    const FileSystem& fs;
    AdjListFile file;
    std::vector<MaintenanceItem> rows;
    std::vector<std::string> calls;
    std::array<std::string, 6> folders{};

    // The fake loads the rows the same way Run does. Rows are addressed from 1, as the run
    // addresses them.
    FakeListGrid(const FileSystem& f, const std::string& path) : fs(f), file(path) {
        rows = RowsToShow(file.Load(fs));
    }
    int RowCount() const override { return static_cast<int>(rows.size()); }
    MaintenanceItem Row(int row) const override { return rows[std::size_t(row - 1)]; }
    void SetField(int row, int field, const std::string& text) override {
        rows[std::size_t(row - 1)].Field(field) = text;
    }
    void ShowStatus(const std::string& text) override { calls.push_back("status " + text); }
    void ShowRowAtWork(int row) override { calls.push_back("at work " + std::to_string(row)); }
    void MarkRow(int row, bool applied) override {
        calls.push_back("mark " + std::to_string(row) + (applied ? " applied" : " skipped"));
    }
    void SetListChanged() override {}
    // Deleting uses the real function over these rows, so the list file shows what the grid left.
    void DeleteAdjustedItems() override { vorn::DeleteAdjustedItems(fs, file, rows); }
    const std::array<std::string, 6>& MarketFolders() const override { return folders; }
};

TEST_F(BulkRunTest, TheGridShowsEachRowTakenAndMarksItWhenDone) {
    t.WriteFile(data + "ABC.WDT", March(1, 10, 2));
    List({"BI,ABC,SUM,,Y,05MAR04,1,4,,", "EN,ABC,SUM,,N,05MAR04,,,,", "BI,QQQ,SUM,,Y,05MAR04,1,4,,",
          "NI,ZZZ,SUM,,Y,Zed,,,,", "BI,XYZ,SUM,,D,05MAR04,1,4,,"});
    FakeListGrid grid(ctx.fs(), AdjustListPath(data));
    MakeAdjustmentsInGrid(ctx, grid);
    // Each row is shown with an empty status, then Checking. Rows flagged N or D are not shown.
    // Only rows taken are shown at work, and a waiting row (4) is taken but never marked.
    EXPECT_EQ(grid.calls,
              (std::vector<std::string>{
                  "status ", "status Checking ABC", "at work 1", "status Adjustment :ABC  bi",
                  "mark 1 applied", "status ", "status Checking ABC", "status ",
                  "status Checking QQQ", "at work 3", "mark 3 skipped", "status ",
                  "status Checking ZZZ", "at work 4", "status ",
                  "status Adjustments completed: 1 applied; 1 skipped (reason in the last "
                  "column); 1 new names waiting for a price file"}));
    // The row marked D before the run left the list first; the applied one at the end.
    EXPECT_EQ(ListText(), "EN,ABC,SUM,,N,05MAR04,,,,,\r\nBI,QQQ,SUM,,N,05MAR04,1,4,,no price file,\r\n"
                          "NI,ZZZ,SUM,,Y,Zed,,,,,\r\n");
}

TEST(GetDLVolFactors, FromTheDefinitionFile) {
    test::TestContext t;
    t.ctx.shell.DownloadSystemFolder = "C:\\derbo\\";
    float eq = 5, ix = 5;
    // With no definition file, both values keep what was passed in.
    GetDLVolFactors(t.ctx, eq, ix);
    EXPECT_EQ(eq, 5.0f);  // no file: kept
    t.WriteFile("C:\\derbo\\WMDef.Lst", "1,0,-2\r\n0,0,3\r\n");
    GetDLVolFactors(t.ctx, eq, ix);
    EXPECT_EQ(eq, 0.01f);
    EXPECT_EQ(ix, 0.0f);  // flag not 1
}

}  // namespace
}  // namespace vorn
