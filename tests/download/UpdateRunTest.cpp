/*
 * Tests that merging a downloaded day file of comma-separated price lines updates each security's
 * price file record by record, adds name records for new codes, writes no-trade days, and renames
 * or keeps the day file according to how the run ended. The fixture points the test context at the
 * default folders, picks service 2 and requests 15SEP98.d for 15/9/98. Each test writes stored
 * price and name files and a day file, calls UpdateWholeMarket through Run, then reads back
 * records, name records, status texts and shown messages. Lower-level helpers such as DailyRecord,
 * MergePriceLine, AddNoTradeRecords and OptionDetails are checked directly with worked dates and
 * totals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "download/NewSecurities.h"
#include "download/SecurityDetailsImport.h"
#include "download/UpdateRun.h"
#include "download/UpdateStatus.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// A status display that keeps every text shown, by line.
struct RecordingStatus : IUpdateStatus {
    // Each status line keeps its texts in the order the run showed them, so a test can compare the
    // whole sequence and not only the last text.
    std::map<StatusLine, std::vector<std::string>> texts;
    // Starts true, so a false value shows that the run hid the progress display itself.
    bool progressShown = true;
    void Show(StatusLine line, const std::string& text) override { texts[line].push_back(text); }
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    void ShowProgress(bool visible) override { progressShown = visible; }
    // Takes the back of that line's list, so tests call it only for lines the run has written to.
    const std::string& Last(StatusLine line) { return texts[line].back(); }
};

struct UpdateRunTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    RecordingStatus status;
    UpdateRequest request;
    UpdateTally tally;
    // Paths as the program sees them; t.Host turns one into the folder the test actually uses.
    const std::string dl = "C:\\vornwin\\download\\Out\\";
    const std::string in = "C:\\vornwin\\download\\In\\";
    const std::string data = "C:\\vornwin\\data\\";
    UpdateRunTest() {
        t.UseDefaultFolders();
        // Service 2 is the default for tests that set no service of their own; the own-service
        // tests set 1 and the whole-market tests set 3.
        ctx.shell.DataService = 2;
        // The request names the day file by its full path and gives the date as d/m/yy, the form
        // DayOfDMY reads.
        request.file = dl + "15SEP98.d";
        request.date = "15/9/98";
    }
    // Writes a day file into the download Out folder, by default the one the request names, so a
    // test sets the day's lines in one call.
    void Day(const std::string& text, const std::string& name = "15SEP98.d") {
        t.WriteFile(dl + name, text);
    }
    // The own service with its bulletin folders; BHP stored up to the day,
    // and a bulletin of the day.
    void OwnServiceDayStoredWithABulletin() {
        // BHP already holds the 15th with close 7, so the day's BHP line meets a stored day and
        // the run asks before replacing it. The bulletin sits in the In folder the own service
        // takes bulletins from.
        ctx.shell.DataService = 1;
        ctx.shell.DownloadInFolder = in;
        ctx.shell.DownloadOutFolder = dl;
        t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP"}));
        t.WriteFile(data + "BHP.WDT", test::PriceDay("19980915", 1, 1, 1, 7, 10));
        t.WriteFile(in + "15SEP98.Asx.Btn", "BI,BHP,ASX.STK,,N,15SEP98,1,4\r\n");
    }
    // Every run shares the fixture's tally, so counts such as storedDays add up across runs until
    // a test resets it.
    UpdateRunResult Run() { return UpdateWholeMarket(ctx, status, request, tally, 2026); }
    std::string Prices(const std::string& code) { return t.ReadFile(data + code + ".WDT"); }
    // Records are numbered from 1.
    PriceRecord At(const std::string& code, int n) { return test::PriceRecordAt(Prices(code), n); }
    // The count is the file's byte length divided by the fixed record length.
    int Count(const std::string& code) { return int(Prices(code).size() / kPriceRecordLength); }
    std::vector<NameRecord> Names(const std::string& folder) {
        return ReadNameFile(ctx.fs(), folder + "Names.dat");
    }
};

TEST_F(UpdateRunTest, RecordTypesShapeTheDailyRecord) {
    DayLine l;
    l.date = "19980915";
    l.open = 1, l.high = 30, l.low = 10, l.close = 4, l.volume = 500;
    // One day line goes through each record type with a running total of 100. Type 2 sets the
    // volume to 0, and type 3 sets open to 0 and close to 100 + 30 - 10 = 120. Types 1, 4, 5 and 9
    // keep the line as it was given.
    const struct {
        int type;
        float open, high, low, close;
        int volume;
    } cases[] = {
        {1, 1, 30, 10, 4, 500}, {2, 1, 30, 10, 4, 0},   {3, 0, 30, 10, 120, 500},
        {4, 1, 30, 10, 4, 500}, {5, 1, 30, 10, 4, 500}, {9, 1, 30, 10, 4, 500},
    };
    for (const auto& c : cases) {
        // The third argument is the running total before the day; only the type-3 case uses it.
        const PriceRecord r = DailyRecord(l, RecordTypeOf(c.type), 100);
        EXPECT_EQ(r.Date, "19980915");
        EXPECT_EQ(r.Open, c.open) << c.type;
        EXPECT_EQ(r.High, c.high);
        EXPECT_EQ(r.Low, c.low);
        EXPECT_EQ(r.Close, c.close) << c.type;
        EXPECT_EQ(r.Volume, c.volume) << c.type;
        // No record built from a day line carries an adjustment factor.
        EXPECT_EQ(r.AdjFactor, 0);
    }
}

// The stored file holds the 10th and the 14th. The merges arrive out of order and in each mode, so
// the final file shows that date order is kept and what each mode does with a date already stored.
TEST_F(UpdateRunTest, LinesGoInDateOrderPerLine) {
    const std::string path = data + "ABC.WDT";
    t.WriteFile(path, test::PriceDay("19980910", 1, 1, 1, 1, 10) +
                          test::PriceDay("19980914", 2, 2, 2, 2, 20));
    auto line = [](const char* date, float close) {
        DayLine l;
        l.date = date;
        l.open = l.high = l.low = l.close = close;
        l.volume = 7;
        return l;
    };
    const FileSystem& fs = ctx.fs();
    // The 15th is appended after the last record, and its eighth field 99 becomes the volume of
    // the record before it, the 14th.
    EXPECT_EQ(MergePriceLine(fs, path, line("19980915", 3), RecordType::Share, MergeMode::Append, 99),
              LineMerge::Appended);
    EXPECT_EQ(At("ABC", 2).Volume, 99);  // the eighth field corrects the day before
    // A date already stored is passed over in both Append and Insert mode, and its record stays as
    // it was.
    EXPECT_EQ(MergePriceLine(fs, path, line("19980914", 9), RecordType::Share, MergeMode::Append, 0),
              LineMerge::PassedOver);
    EXPECT_EQ(MergePriceLine(fs, path, line("19980914", 9), RecordType::Share, MergeMode::Insert, 0),
              LineMerge::PassedOver);
    // Only Replace overwrites the stored 14th. Its eighth field 55 goes to the day before it,
    // which at this point is the 10th.
    EXPECT_EQ(MergePriceLine(fs, path, line("19980914", 9), RecordType::Share, MergeMode::Replace, 55),
              LineMerge::Replaced);
    // A date earlier than the last record is inserted at its place even in Append mode. An eighth
    // field of 0 leaves the 10th's volume at 55, as the end of the test shows.
    EXPECT_EQ(MergePriceLine(fs, path, line("19980912", 8), RecordType::Share, MergeMode::Append, 0),
              LineMerge::Inserted);
    EXPECT_EQ(MergePriceLine(fs, path, line("19980901", 5), RecordType::Share, MergeMode::Insert, 66),
              LineMerge::Inserted);  // at record 1 the eighth field has no day before
    // The 1st goes in at the front, the 12th between the 10th and the 14th, and the replaced 14th
    // has close 9.
    const std::vector<std::pair<const char*, float>> want = {
        {"19980901", 5}, {"19980910", 1}, {"19980912", 8}, {"19980914", 9}, {"19980915", 3}};
    ASSERT_EQ(Count("ABC"), 5);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(At("ABC", n).Date, want[n - 1].first);
        EXPECT_EQ(At("ABC", n).Close, want[n - 1].second);
    }
    EXPECT_EQ(At("ABC", 2).Volume, 55);  // corrected by the replaced day's eighth field
    // The inserted 12th keeps the volume 7 from its own line.
    EXPECT_EQ(At("ABC", 3).Volume, 7);
}

// An advance-decline file stores a running total as its close. Inserting a day before the first
// record recomputes every later total from 0, and the stored closes 1006 and 1004 are discarded.
TEST_F(UpdateRunTest, AdvanceDeclineTotalsRunOnAfterAnInsert) {
    const std::string path = data + "XAD.WDT";
    t.WriteFile(path, test::PriceDay("19980910", 0, 10, 4, 1006) +
                          test::PriceDay("19980914", 0, 3, 5, 1004));
    DayLine l;
    l.date = "19980901";
    l.high = 7, l.low = 2;
    MergePriceLine(ctx.fs(), path, l, RecordType::AdvanceDecline, MergeMode::Insert, 0);
    // From 0 at record 1: 5, then 5 + 10 - 4, then 11 + 3 - 5.
    EXPECT_EQ(At("XAD", 1).Close, 5);
    EXPECT_EQ(At("XAD", 2).Close, 11);
    EXPECT_EQ(At("XAD", 3).Close, 9);
    // Appended after the last total 9: 9 + 7 - 2 = 14, with open 0 as in the type-3 case above.
    l.date = "19980915";
    MergePriceLine(ctx.fs(), path, l, RecordType::AdvanceDecline, MergeMode::Append, 0);
    EXPECT_EQ(At("XAD", 4).Close, 14);
    EXPECT_EQ(At("XAD", 4).Open, 0);
}

// The name file holds OLD, QUIET and KNOWN, plus IDX with record type 5. KNOWN has no price file
// yet.
TEST_F(UpdateRunTest, OneFileWithNewSecuritiesFiltersAndNoTradeDays) {
    ctx.shell.DataService = 4;
    ctx.shell.VolumeDivisor = 100;
    t.WriteFile(data + "Names.dat",
                test::NameFileBytes({"OLD", "QUIET", "KNOWN"}) + test::NameRecordBytes("IDX", 5));
    t.WriteFile(data + "OLD.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    t.WriteFile(data + "QUIET.WDT", test::PriceDay("19980914", 2, 2, 2, 2.5f, 10));
    t.WriteFile(data + "IDX.WDT", test::PriceDay("19980914", 2, 2, 2, 2, 10));
    // The day holds a stored code with a volume and an eighth field to divide, a lower-case code,
    // a code longer than six characters, a code already named but without prices, and a line with
    // a blank code and another date.
    Day("OLD,19980915,1,2,0.5,1.5,12345,250\r\n"
        "prn,19980915,1,1,1,1,1,0\r\n"
        "ABCDEFGH,19980915,1,1,1,1,1,0\r\n"
        "KNOWN,19980915,1,1,1,1,1,0\r\n"
        " ,19990101,1,1,1,1,1,0\r\n");
    const UpdateRunResult r = Run();
    // The run is not ended and is finished, with its list entry to be removed: the day merged in
    // Append mode without a question.
    EXPECT_FALSE(r.ended);
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.removeEntry);
    EXPECT_EQ(r.lastMode, MergeMode::Append);

    // Volumes are divided and the fraction dropped: 12345 / 100 = 123, and the eighth field 250 /
    // 100 = 2 for the day before.
    ASSERT_EQ(Count("OLD"), 2);
    EXPECT_EQ(At("OLD", 2).Volume, 123);  // 12345 / 100
    EXPECT_EQ(At("OLD", 1).Volume, 2);    // the eighth field, divided too
    // "prn" is stored as PRNX and ABCDEFGH is cut to its first six characters, each in a new price
    // file; KNOWN gets its first record.
    EXPECT_EQ(Count("PRNX"), 1);
    EXPECT_EQ(Count("ABCDEF"), 1);
    EXPECT_EQ(Count("KNOWN"), 1);
    // New records only for codes the name file lacks: "PRNX" and "ABCDEF".
    const auto names = Names(data);
    // Six records: the four from before plus one each for PRNX and ABCDEF. The blank-code line
    // made none, and codes are padded to six characters.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[4].Code, "PRNX  ");
    EXPECT_EQ(names[5].Code, "ABCDEF");
    // A new record from this day file gets record type 4, category 1, a blank Id and 0.05 in its
    // reserved field.
    EXPECT_EQ(names[5].RecType, 4);
    EXPECT_EQ(names[5].Category, 1);
    EXPECT_EQ(names[5].Id, " ");
    EXPECT_EQ(names[5].Reserved, 0.05f);
    // The no-trade pass: QUIET gets a day at its last close, the index none.
    ASSERT_EQ(Count("QUIET"), 2);
    EXPECT_EQ(At("QUIET", 2).Date, "19980915");
    // Open and close both take the last close 2.5 and the volume is 0; IDX is left out because of
    // its record type 5.
    EXPECT_EQ(At("QUIET", 2).Open, 2.5f);
    EXPECT_EQ(At("QUIET", 2).Close, 2.5f);
    EXPECT_EQ(At("QUIET", 2).Volume, 0);
    EXPECT_EQ(Count("IDX"), 1);
    // The day file is marked as merged.
    EXPECT_FALSE(t.Exists(dl + "15SEP98.d"));
    // The day is marked as merged by renaming .d to .dX; the file is not deleted.
    EXPECT_TRUE(t.Exists(dl + "15SEP98.dX"));
    EXPECT_EQ(status.Last(StatusLine::Step), " Data files updated with " + dl + "15SEP98.d");
    EXPECT_EQ(status.Last(StatusLine::Stage), "FINISHED");
    // The run hides the progress display at its end.
    EXPECT_FALSE(status.progressShown);
}

// With one new code and one quiet code, the run shows these texts on each status line in this
// order.
TEST_F(UpdateRunTest, StatusTexts) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"QUIET"}));
    t.WriteFile(data + "QUIET.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    Day("NEW,19980915,1,1,1,1,1,0\r\n");
    Run();
    using V = std::vector<std::string>;
    // Stages: the merge, then the no-trade pass, then FINISHED.
    EXPECT_EQ(status.texts[StatusLine::Stage], (V{"Updating ", "Checking no-trades", "FINISHED"}));
    EXPECT_EQ(status.texts[StatusLine::Folder], V{data});
    EXPECT_EQ(status.texts[StatusLine::File],
              (V{" Updating  t\\15SEP98.d", " Updating  NEW", "", " Checking QUIET", ""}));
    EXPECT_EQ(
        status.texts[StatusLine::Step],
        (V{"", " Checking file format - wait", " Data OK - updating", " Created record for NEW",
           " Checking stocks not traded", "", " Data files updated with " + dl + "15SEP98.d"}));
    EXPECT_EQ(status.texts[StatusLine::Chosen], V{""});
}

TEST_F(UpdateRunTest, FilteredCodesCountAsTraded) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP", "BHPWXA", "NAB"}));
    for (const char* c : {"BHP", "BHPWXA", "NAB"})
        t.WriteFile(data + c + ".WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    // Codes in the update list match regardless of case: nab selects NAB.
    t.WriteFile(ctx.shell.System + "Update.Lst", "nab,,NATIONAL\r\n");
    const std::string day = "BHP,19980915,1,1,1,1,1,0\r\nBHPWXA,19980915,1,1,1,1,1,0\r\n";

    // Only the listed NAB: BHP and BHPWXA traded, so no day at all for them.
    ctx.shell.UpdateAll = false;
    Day(day);
    Run();
    for (const char* c : {"BHP", "BHPWXA"}) EXPECT_EQ(Count(c), 1) << c;
    EXPECT_EQ(At("NAB", 2).Volume, 0);  // listed, missing from the file: a no-trade day

    // Every code but warrants.
    ctx.shell.UpdateAll = true;
    // With every code updated except warrants, BHPWXA is filtered out yet still counts as traded,
    // so it gets no no-trade day either.
    ctx.shell.NoWarrants = true;
    // The second run needs its own day file because the first run renamed 15SEP98.d.
    request.file = dl + "16SEP98.d";
    Day("BHP,19980916,1,1,1,1,1,0\r\nBHPWXA,19980916,1,1,1,1,1,0\r\n", "16SEP98.d");
    Run();
    EXPECT_EQ(Count("BHP"), 2);
    EXPECT_EQ(Count("BHPWXA"), 1);
}

// Only listed codes are to be updated, and no update list exists. The run ends before merging: one
// message, the day file keeps its name, BHP is unchanged and no price file is made for ANZ.
TEST_F(UpdateRunTest, AnEmptyUpdateListRefusesTheRun) {
    ctx.shell.UpdateAll = false;
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP"}));
    t.WriteFile(data + "BHP.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    Day("ANZ,19980915,1,1,1,1,1,0\r\n");
    EXPECT_TRUE(Run().ended);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_TRUE(t.Exists(dl + "15SEP98.d"));
    EXPECT_EQ(Count("BHP"), 1);
    EXPECT_FALSE(t.Exists(data + "ANZ.WDT"));
}

// No name file is written here. BHP already holds the 15th, while NAB holds only the 14th.
TEST_F(UpdateRunTest, StoredDaysArePassedOverAndCounted) {
    t.WriteFile(data + "BHP.WDT", test::PriceDay("19980915", 1, 1, 1, 7, 10));
    t.WriteFile(data + "NAB.WDT", test::PriceDay("19980914", 1, 1, 1, 7, 10));
    Day("NAB,19980915,1,1,1,2,1,0\r\nBHP,19980915,1,1,1,2,1,0\r\n");
    Run();
    EXPECT_EQ(Count("BHP"), 1);
    EXPECT_EQ(At("BHP", 1).Close, 7);
    EXPECT_EQ(Count("NAB"), 2);
    // The tally counts days passed over because they were already stored, and the final step text
    // reports that count.
    EXPECT_EQ(tally.storedDays, 1);
    EXPECT_EQ(status.Last(StatusLine::Step),
              " Data files updated with " + dl + "15SEP98.d; 1 days already stored passed over");
}

TEST_F(UpdateRunTest, ADayMergedBeforeAsksAgainAndItsOldFileIsReplaced) {
    // The day merged once before, downloaded again: its old merged file is
    // no mark of an unfinished update.
    t.WriteFile(data + "BHP.WDT", test::PriceDay("19980915", 1, 1, 1, 7, 10));
    // The older .dX has BHP at close 7, and the new download has close 8.
    t.WriteFile(dl + "15SEP98.dX", "BHP,19980915,1,1,1,7,10,0\r\nNAB,19980915,1,1,1,1,1,0\r\n");
    const std::string day = "BHP,19980915,1,1,1,8,10,0\r\nNAB,19980915,1,1,1,1,1,0\r\n";
    Day(day);
    const UpdateRunResult r = Run();
    // The stored BHP day raises the one question, and with no answer scripted the run goes on in
    // Replace mode.
    EXPECT_EQ(r.lastMode, MergeMode::Replace);
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{" There is already data on file with this date\n  New data "
                                       "will replace the old data"});
    EXPECT_EQ(At("BHP", 1).Close, 8);
    // After the merge, the new day file takes the .dX name in place of the older file.
    EXPECT_EQ(t.ReadFile(dl + "15SEP98.dX"), day);
}

TEST_F(UpdateRunTest, ACancelledDayKeepsTheOlderDayFileOfItsMergedName) {
    // The own service's day merged once before, downloaded again with a
    // bulletin not yet taken: Cancel at the question abandons the day, the
    // bulletin is taken all the same, and the older merged file stays.
    OwnServiceDayStoredWithABulletin();
    const std::string older = "BHP,19980915,1,1,1,7,10,0\r\nNAB,19980915,1,1,1,1,1,0\r\n";
    t.WriteFile(dl + "15SEP98.dX", older);
    Day("BHP,19980915,1,1,1,8,10,0\r\nNAB,19980915,1,1,1,1,1,0\r\n");
    // Cancel is scripted as the answer to the one question that the stored BHP day raises.
    t.messages.Answer(mb::Cancel);
    const UpdateRunResult r = Run();
    EXPECT_EQ(r.lastMode, MergeMode::Abandoned);
    EXPECT_FALSE(r.unfinished);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(At("BHP", 1).Close, 7);
    // The bulletin's item enters the data folder's Adjust.Lst with the day's stem 15SEP98 in its
    // third field.
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), "BI,BHP,15SEP98,,N,15SEP98,1,4\r\n");
    // The bulletin that was taken is copied to the Out folder with the .Btx extension.
    EXPECT_TRUE(t.Exists(dl + "15SEP98.Asx.Btx"));
    EXPECT_TRUE(t.Exists(dl + "15SEP98.d"));
    EXPECT_EQ(t.ReadFile(dl + "15SEP98.dX"), older);
    // The Out folder holds exactly these three files and nothing else.
    EXPECT_EQ(ctx.fs().ListFiles(dl + "*.*"),
              (std::vector<std::string>{"15SEP98.Asx.Btx", "15SEP98.d", "15SEP98.dX"}));
}

// A line with only a code and a date abandons the whole file.
TEST_F(UpdateRunTest, AbandonedFileKeepsItsNameAndEntry) {
    Day("BHP,19980915\r\n");
    const UpdateRunResult r = Run();
    EXPECT_EQ(r.lastMode, MergeMode::Abandoned);
    // An abandoned file keeps its list entry and its name, and the final step text is blank.
    EXPECT_FALSE(r.removeEntry);
    EXPECT_TRUE(t.Exists(dl + "15SEP98.d"));
    EXPECT_EQ(status.Last(StatusLine::Step), "");

    // A request for a day file that isn't there ends the run with a single message.
    request.file = dl + "16SEP98.d";
    t.messages.shown.clear();
    EXPECT_TRUE(Run().ended);
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"File does not exist"});
}

TEST_F(UpdateRunTest, OwnServiceMergesEveryLineAndTakesTheBulletinsAndDetails) {
    ctx.shell.DataService = 1;
    ctx.shell.UpdateAll = false;  // not for the own service
    const std::string sys = "C:\\vornwin\\download\\System\\";
    ctx.shell.DownloadInFolder = in;
    ctx.shell.DownloadOutFolder = dl;
    ctx.shell.DownloadSystemFolder = sys;
    // An empty file makes the System folder exist on disk.
    t.WriteFile(sys + "keep", "");
    // Each download leaves a bulletin for its day in the In folder and a details file that names
    // the code.
    auto download = [&](const std::string& stem, const std::string& code) {
        t.WriteFile(in + stem + ".Asx.Btn", "NI," + code + ",ASX.STK,,N," + stem + ",1,4\r\n");
        t.WriteFile(in + kDetailsDownloadName, "Code,A\r\n" + code + ",x\r\n");
    };
    download("15SEP98", "BHP");
    t.WriteFile(data + "BHP.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    t.WriteFile(data + "QUIET.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP", "QUIET"}));
    Day("BHPWXA,19980915,1,1,1,1,1,0\r\nBHP,19980915,1,1,1,1,1,0\r\n");
    Run();
    // The own service merges every line, including a code it had no record of.
    EXPECT_EQ(Count("BHPWXA"), 1);
    EXPECT_EQ(Count("QUIET"), 1);  // never a no-trade day
    EXPECT_TRUE(t.Exists(dl + "15SEP98.dX"));
    // The day's bulletin went into the data folder's maintenance list and was
    // taken; the details download was imported.
    EXPECT_NE(t.ReadFile(data + "Adjust.Lst").find("NI,BHP,"), std::string::npos);
    EXPECT_TRUE(t.Exists(dl + "15SEP98.Asx.Btx"));
    // The imported details file is renamed to the done name, so the download name no longer
    // exists.
    EXPECT_TRUE(t.Exists(in + kDetailsDownloadDone));
    EXPECT_FALSE(t.Exists(in + kDetailsDownloadName));

    // An abandoned file of the own service still takes both.
    request.file = dl + "16SEP98.d";
    download("16SEP98", "NAB");
    Day("", "16SEP98.d");
    Run();
    EXPECT_NE(t.ReadFile(data + "Adjust.Lst").find("NI,NAB,"), std::string::npos);
    EXPECT_TRUE(t.Exists(dl + "16SEP98.Asx.Btx"));
    EXPECT_FALSE(t.Exists(in + kDetailsDownloadName));
    EXPECT_TRUE(t.Exists(dl + "16SEP98.d"));
    EXPECT_FALSE(t.Exists(dl + "16SEP98.dX"));  // no mark left behind
}

TEST_F(UpdateRunTest, WholeMarketPackages) {
    ctx.shell.DataService = 3;
    const char* folders[] = {"equities", "indices", "futures", "overseas", "options", "", "asx"};
    std::string wm;
    for (int i = 0; i < 7; ++i) {
        std::string f = i == 5 ? " 3" : "C:\\wm\\" + std::string(folders[i]) + "\\";
        if (i != 5) t.WriteFile(f + "keep", "");
        wm += f + "\r\n";
    }
    t.WriteFile(ctx.shell.System + "WMPaths.lst", wm);
    Day("");  // the listed day file only marks the day
    // Codes from the .dsu file end up in the equities folder, those from .dix in indices and those
    // from .dop in options.
    Day("ABCWXY,19980915,1,1,1,1,1,0\r\nABCEXY,19980915,1,1,1,1,1,0\r\n"
        "ABCIXY,19980915,1,1,1,1,1,0\r\nABCDXY,19980915,1,1,1,1,1,0\r\nABC,19980915,1,1,1,1,1,"
        "0\r\n",
        "15SEP98.dsu");
    Day("XJO,19980915,1,1,1,1,1,0\r\nABCWXY,19980915,1,1,1,1,1,0\r\n", "15SEP98.dix");
    Day("XYZ,19980901,1,1,1,1,1,44,C\r\n", "15SEP98.dop");
    Run();
    const auto eq = Names("C:\\wm\\equities\\");
    ASSERT_EQ(eq.size(), 5u);
    // Categories come from the fourth character: W 84, E 86, I 87, D 88. ABC has no fourth
    // character and gets 1; each record gets Id S and record type 4.
    const int categories[] = {84, 86, 87, 88, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(eq[i].Category, categories[i]) << eq[i].Code;
        EXPECT_EQ(eq[i].Id, "S");
        EXPECT_EQ(eq[i].RecType, 4);
    }
    const auto ix = Names("C:\\wm\\indices\\");
    ASSERT_EQ(ix.size(), 2u);
    // XJO gets record type 5. In the indices folder, ABCWXY is not sorted by its fourth character,
    // so it gets 1 and Id X.
    EXPECT_EQ(ix[0].RecType, 5);
    EXPECT_EQ(ix[1].Category, 1);
    EXPECT_EQ(ix[1].Id, "X");
    const auto op = Names("C:\\wm\\options\\");
    ASSERT_EQ(op.size(), 1u);
    // The line's date plus its eighth field gives 1/9/98 + 44 days = 15/10/98. The date follows a
    // 0 and the letter C, and the whole is padded to 15 characters.
    EXPECT_EQ(op[0].Details, "0C15/10/98     ");
    EXPECT_EQ(op[0].Id, "P");
    // The day file is gone, the package files stay; line 6 = 3: the overseas folder.
    EXPECT_FALSE(t.Exists(dl + "15SEP98.d"));
    EXPECT_TRUE(t.Exists(dl + "15SEP98.dsu"));
    EXPECT_EQ(ctx.shell.ChtData, "C:\\wm\\overseas\\");
    // The final line names the package file merged last.
    EXPECT_EQ(status.Last(StatusLine::Step), " Data files updated with " + dl + "15SEP98.dop");

    // A blank folder line: nothing merged.
    t.WriteFile(ctx.shell.System + "WMPaths.lst", "C:\\wm\\equities\\\r\n");
    t.messages.shown.clear();
    // A WMPaths.lst with a single line ends the run with a message titled W/M Paths.
    EXPECT_TRUE(Run().ended);
    EXPECT_EQ(t.messages.shown.at(0).title, "W/M Paths");
}

TEST_F(UpdateRunTest, OptionsExpireOnTheDayOfTheDownload) {
    const std::string folder = "C:\\wm\\options\\";
    t.WriteFile(folder + "Names.dat",
                test::NameRecordBytes("OPTA", 4) + test::NameRecordBytes("OPTB", 4) +
                    test::NameRecordBytes("OPTC", 4) + test::NameRecordBytes("HIGH", 4));
    // Writes in place into name record n: the details text at byte 45, 15 wide, and the category
    // as a 16-bit integer at byte 84.
    auto set = [&](int n, const char* text, int category) {
        std::string b = t.ReadFile(folder + "Names.dat");
        rec::PutText(b.data() + (n - 1) * kNameRecordLength, 45, 15, text);
        rec::PutI16(b.data() + (n - 1) * kNameRecordLength, 84, std::int16_t(category));
        t.WriteFile(folder + "Names.dat", b);
    };
    set(1, "0C15/9/98", 0);  // expires on the download's day
    set(2, "0P16/9/98", 0);  // the next day: live
    set(3, "0X16/9/98", 0);  // neither P nor C
    set(4, "", 95);          // category above 89
    for (const char* c : {"OPTA", "OPTB", "OPTC", "HIGH"})
        t.WriteFile(folder + c + ".WDT", test::PriceDay("19980914", 1, 1, 1, 3, 10));
    const NoTradeCounts n =
        AddNoTradeRecords(ctx.fs(), status, folder, true, "19980915", "15/9/98", {}, 2026);
    const auto names = Names(folder);
    EXPECT_EQ(Trim(names[0].Name), "**EXPIRED**");
    EXPECT_EQ(Trim(names[1].Name), "");
    EXPECT_EQ(Trim(names[2].Name), "DETAILS INCOMPLETE - CHECK");
    // Two names are marked: OPTA, which expired, and OPTC, whose letter is neither P nor C. Only
    // OPTB, which is still live, gets a no-trade day.
    EXPECT_EQ(n.marked, 2);
    EXPECT_EQ(n.written, 1);
    EXPECT_EQ(t.ReadFile(folder + "OPTB.WDT").size(), 100u);
    // 50 bytes is the single stored record, so neither the expired option nor the category-95
    // record gets a no-trade day.
    EXPECT_EQ(t.ReadFile(folder + "OPTA.WDT").size(), 50u);
    EXPECT_EQ(t.ReadFile(folder + "HIGH.WDT").size(), 50u);
}

TEST_F(UpdateRunTest, ANewSecurityRecord) {
    const struct {
        const char* code;
        bool byFourth;
        int category;
    } cases[] = {
        {"ABCWXY", true, 84}, {"ABCEXY", true, 86}, {"ABCIXY", true, 87}, {"ABCDXY", true, 88},
        {"abcwxy", true, 84}, {"ABC", true, 1},     {"ABCWXY", false, 1},
    };
    // Categorising by the fourth character ignores case, and with byFourth false every code gets
    // 1.
    for (const auto& c : cases)
        EXPECT_EQ(NewSecurityCategory(c.code, c.byFourth), c.category) << c.code;
    // 1/9/98 + 44 days = 15/10/98: 29 days to the end of September, then 15 more. The letter is
    // taken from " C " without its spaces.
    EXPECT_EQ(OptionDetails("19980901", 44, " C "), "0C15/10/98");
    std::int32_t day = 0;
    EXPECT_TRUE(DayOfDMY("15/10/98", 2026, day));
    // DayOfDMY refuses an impossible day and a date without a year.
    EXPECT_FALSE(DayOfDMY("31/2/98", 2026, day));
    EXPECT_FALSE(DayOfDMY("15/10", 2026, day));
}

TEST_F(UpdateRunTest, AFailedPriceFileIsNamedAndTheRestMerged) {
    t.WriteFile(data + "Names.dat", test::NameFileBytes({"BHP", "NAB"}));
    t.WriteFile(data + "NAB.WDT", test::PriceDay("19980914", 1, 1, 1, 1, 10));
    // A folder where BHP's price file would be: it cannot be opened as a file.
    std::filesystem::create_directories(t.Host(data + "BHP.WDT"));
    Day("BHP,19980915,1,1,1,1,1,0\r\nNAB,19980915,1,1,1,1,1,0\r\n");
    const UpdateRunResult r = Run();
    // The failure of one price file does not stop the others: NAB still gains the 15th.
    EXPECT_EQ(Count("NAB"), 2);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text,
              "These files could not be written; the other files were updated:\n" + data +
                  "BHP.WDT\n\n15SEP98.d is not finished: it stays in the list and can be updated "
                  "again.");
    // No name record is added for BHP, which was already named.
    EXPECT_EQ(Names(data).size(), 2u);
    // The day is not marked done: it keeps its name and entry.
    EXPECT_TRUE(r.unfinished);
    EXPECT_FALSE(r.removeEntry);
    EXPECT_TRUE(t.Exists(dl + "15SEP98.d"));
    EXPECT_EQ(status.Last(StatusLine::Stage), "NOT FINISHED");
    EXPECT_EQ(status.Last(StatusLine::Step), " 15SEP98.d not finished: update it again");

    // Updated again: its first mode without asking, NAB's stored day passed over.
    std::filesystem::remove(t.Host(data + "BHP.WDT"));
    t.messages.shown.clear();
    // The tally is reset so that storedDays counts only the second run.
    tally = {};
    EXPECT_FALSE(Run().unfinished);
    EXPECT_TRUE(t.messages.shown.empty());
    // With the folder gone, BHP gets a new file holding only the 15th.
    EXPECT_EQ(Count("BHP"), 1);
    EXPECT_EQ(Count("NAB"), 2);
    EXPECT_EQ(tally.storedDays, 1);
    // The rename replaced the mark of the unfinished day.
    EXPECT_EQ(t.ReadFile(dl + "15SEP98.dX"),
              "BHP,19980915,1,1,1,1,1,0\r\nNAB,19980915,1,1,1,1,1,0\r\n");
    EXPECT_FALSE(t.Exists(dl + "15SEP98.d"));
}

TEST_F(UpdateRunTest, AFailedBulletinLeavesTheDayUnfinishedForItsBulletinsAlone) {
    OwnServiceDayStoredWithABulletin();
    const std::string day = "BHP,19980915,1,1,1,8,10,0\r\nNEW,19980915,1,1,1,1,1,0\r\n";
    Day(day);
    // A second bulletin of the day, this one without the .Asx part in its name.
    t.WriteFile(in + "15SEP98.Btn", "DC,OLD,SUM,,N,\r\n");
    // A folder in the place of the second bulletin's copy: its items go in,
    // its copy fails.
    std::filesystem::create_directories(t.Host(dl + "15SEP98.Btx"));
    const UpdateRunResult r = Run();
    EXPECT_EQ(r.lastMode, MergeMode::Replace);  // asked
    EXPECT_EQ(At("BHP", 1).Close, 8);
    // Two messages: first the question for the stored BHP day, then the failure naming the blocked
    // copy.
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[1].text,
              "These files could not be written; the other files were updated:\n" + dl +
                  "15SEP98.Btx\n\n15SEP98.d is not finished: it stays in the list and can be "
                  "updated again.");
    EXPECT_TRUE(r.unfinished);
    EXPECT_FALSE(r.removeEntry);
    EXPECT_EQ(status.Last(StatusLine::Stage), "NOT FINISHED");
    EXPECT_TRUE(t.Exists(dl + "15SEP98.d"));
    // Items from both bulletins went in, even though the second bulletin's copy failed.
    const std::string items = "BI,BHP,15SEP98,,N,15SEP98,1,4\r\nDC,OLD,15SEP98,,Y,\r\n";
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), items);

    // The next update takes the owed copy alone: nothing asked, the day not
    // merged again (the stored day changed since stays), no item twice.
    std::filesystem::remove(t.Host(dl + "15SEP98.Btx"));
    // BHP's stored 15th is rewritten with close 9; a second merge of the day would set it back to
    // 8.
    t.WriteFile(data + "BHP.WDT", test::PriceDay("19980915", 1, 1, 1, 9, 10));
    t.messages.shown.clear();
    status.texts.clear();
    // Cleared so that the test can see the second run set it.
    ctx.download.AdjustItemsAdded = false;
    const UpdateRunResult again = Run();
    EXPECT_FALSE(again.unfinished);
    EXPECT_TRUE(again.removeEntry);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(At("BHP", 1).Close, 9);
    EXPECT_EQ(t.ReadFile(data + "Adjust.Lst"), items);
    EXPECT_TRUE(t.Exists(dl + "15SEP98.Btx"));
    EXPECT_TRUE(ctx.download.AdjustItemsAdded);
    EXPECT_EQ(status.Last(StatusLine::Stage), "FINISHED");
    // The day's file now carries the .dX name, holding the day as downloaded.
    EXPECT_EQ(t.ReadFile(dl + "15SEP98.dX"), day);
    EXPECT_FALSE(t.Exists(dl + "15SEP98.d"));
}

}  // namespace
}  // namespace vorn
