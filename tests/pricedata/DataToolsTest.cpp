/*
 * Exercises the bulk price-file tools over a test file system: the day-first typed-date parser,
 * removing one date's records from every security listed in a folder's Names.dat, and the text
 * exports by date and by code. The fixture writes name and price files with padded fields, while
 * FakeRemDate and FakeExport record what each tool sends to its view. Each test runs a tool, then
 * checks the file bytes, the view's status, focus or labels, and the messages shown. Fault cases
 * use a folder made to refuse writes, a read-only file, a FIFO, a code that cannot be a file name
 * and a file ending in a part-record.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Utilities.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Text.h"
#include "platform/TypedDate.h"
#include "pricedata/RemDate.h"
#include "pricedata/TextExports.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Both paths end in a backslash, and the exports write their text files into kMisc.
const std::string kData = "C:\\vornwin\\data\\";
const std::string kMisc = "C:\\vornwin\\chtmisc\\";

// High and low sit a quarter above and below the close; for example, a close of .5 exports high
// .75 and low .25.
PriceRecord Rec(const std::string& date, float close, std::int32_t volume = 10000) {
    PriceRecord r;
    r.Date = date;
    r.Open = close;
    r.High = close + 0.25f;
    r.Low = close - 0.25f;
    r.Close = close;
    r.Volume = volume;
    return r;
}

class DataToolsTest : public ::testing::Test {
protected:
    DataToolsTest() { tc.UseDefaultFolders(); }
    // Codes are padded to 6 characters and names to 35 before encoding, matching the name record's
    // fields.
    void Names(const std::string& folder, const std::vector<std::string>& codes) {
        std::vector<NameRecord> recs;
        for (const auto& c : codes) {
            NameRecord r;
            r.Code = PadField(c, 6);
            r.Name = PadField(c + " Ltd", 35);
            recs.push_back(r);
        }
        tc.WriteFile(folder + "Names.dat", EncodeRecords(recs));
    }
    void Prices(const std::string& folder, const std::string& code,
                const std::vector<PriceRecord>& recs) {
        tc.WriteFile(folder + code + ".WDT", EncodeRecords(recs));
    }
    // Reads back through ReadPriceFile, so only whole records give dates.
    std::vector<std::string> Dates(const std::string& path) {
        std::vector<std::string> out;
        for (const auto& r : ReadPriceFile(tc.ctx.fs(), path)) out.push_back(r.Date);
        return out;
    }
    test::TestContext tc;
};

// TypedDateYmd takes day/month/year with "/" or "-", trims blanks and checks the calendar, so
// 31/2/04 gives "". With 2024 as the year passed in, 27 becomes 2027 and 28 becomes 1928.
TEST(TypedDate, DayFirstWithTheSharedCenturyRule) {
    struct Case {
        const char* text;
        const char* ymd;
    };
    const Case cases[] = {
        {"9/4/95", "19950409"},
        {"29/9/95", "19950929"},
        {" 5/1/04 ", "20040105"},
        {"1/12/1997", "19971201"},
        {"5-1-04", "20040105"},
        {"27/8/27", "20270827"},
        {"1/1/28", "19280101"},
        {"31/2/04", ""},
        {"abc", ""},
        {"1/2", ""},
        {"", ""},
        {"1/2/345", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedDateYmd(c.text, 2024), c.ymd) << c.text;
    // ShortDmy drops leading zeros and keeps a two-digit year: 19970201 becomes 1/2/97.
    EXPECT_EQ(ShortDmy("19970201"), "1/2/97");
    EXPECT_EQ(ShortDmy("20040105"), "5/1/04");
}

// Keeps only the last status and the last focus request, so a test sees where RemoveDate ended.
class FakeRemDate : public IRemDateView {
public:
    void SetStatus(const std::string& t) override { status = t; }
    void FocusFolder() override { focus = "folder"; }
    void FocusDate() override { focus = "date"; }
    void FocusClose() override { focus = "close"; }
    std::string status, focus;
};

// Latest mode removes only the later of two records for the date. A file whose single record
// matches becomes empty, and a file without the date keeps its bytes. The folder, given without a
// trailing backslash, becomes the data folder with one added.
TEST_F(DataToolsTest, RemovesTheLatestOrEveryRecordOfTheDate) {
    const std::string d = "C:\\other\\";
    Names(d, {"TWO", "ONE", "NONE", "MISS"});
    // TWO holds 5/1/04 twice (its third record carries a mark to tell them apart).
    auto two = std::vector<PriceRecord>{Rec("20040102", 1), Rec("20040105", 2), Rec("20040105", 3),
                                        Rec("20040106", 4)};
    Prices(d, "TWO", two);
    Prices(d, "ONE", {Rec("20040105", 1)});
    Prices(d, "NONE", {Rec("20040102", 1)});
    const std::string noneBefore = tc.ReadFile(d + "NONE.WDT");
    FakeRemDate view;

    RemoveDate(tc.ctx, view, "C:\\other", " 5/1/04 ", RemoveDateMode::Latest);
    const auto left = ReadPriceFile(tc.ctx.fs(), d + "TWO.WDT");
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[1].Close, 2);  // the later of the two went
    EXPECT_EQ(tc.ReadFile(d + "ONE.WDT"), "");
    EXPECT_EQ(tc.ReadFile(d + "NONE.WDT"), noneBefore);
    EXPECT_EQ(view.status, "C:\\other\\ COMPLETED ");
    EXPECT_EQ(view.focus, "close");
    EXPECT_EQ(tc.ctx.shell.ChtData, d);  // the folder is the data folder now
    EXPECT_FALSE(tc.Exists(d + "Temp.Tmp"));

    Prices(d, "TWO", two);
    // All mode removes both 5/1/04 records. Records 1 and 4, at bytes 0 to 49 and 150 to 199,
    // remain.
    RemoveDate(tc.ctx, view, d, "5/1/04", RemoveDateMode::All);
    EXPECT_EQ(Dates(d + "TWO.WDT"), (std::vector<std::string>{"20040102", "20040106"}));
    // The other records moved up byte for byte.
    const std::string all = EncodeRecords(two);
    EXPECT_EQ(tc.ReadFile(d + "TWO.WDT"), all.substr(0, 50) + all.substr(150, 50));
    EXPECT_TRUE(tc.messages.shown.empty());
}

// Each refusal sets the focus on the box at fault and leaves the data folder as it was. A blank
// folder only moves the focus, with no message.
TEST_F(DataToolsTest, RemoveDateRefusesWhatItCannotRun) {
    struct Case {
        std::string folder, date, message, focus;
    };
    // This file makes C:\empty exist without any Names.dat.
    tc.WriteFile("C:\\empty\\x.txt", "");
    const Case cases[] = {
        {"  ", "5/1/04", "", "folder"},
        {kData, "", "Date to remove must be entered.", "date"},
        {kData, "5/13/04", "Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95", "date"},
        {kData, "Jan 5", "Date must be entered as d/m/yy eg. 9/4/95 or 29/9/95", "date"},
        {"C:\\empty", "5/1/04", "There is no name file in C:\\empty\\", "folder"},
    };
    tc.ctx.shell.ChtData = "C:\\before\\";
    for (const Case& c : cases) {
        tc.messages.shown.clear();
        FakeRemDate view;
        RemoveDate(tc.ctx, view, c.folder, c.date, RemoveDateMode::All);
        EXPECT_EQ(view.focus, c.focus) << c.date;
        if (c.message.empty()) {
            EXPECT_TRUE(tc.messages.shown.empty());
        } else {
            ASSERT_EQ(tc.messages.shown.size(), 1u) << c.date;
            EXPECT_EQ(tc.messages.shown[0].text, c.message);
            EXPECT_EQ(tc.messages.shown[0].title, "Remove Selected Data");
        }
        EXPECT_EQ(tc.ctx.shell.ChtData, "C:\\before\\");
    }
}

// While the folder refuses writes, all three files are named in one message, counted in the status
// and keep both records.
TEST_F(DataToolsTest, RemoveDateNamesFilesItCannotReplaceAndCanBeCancelled) {
    Names(kData, {"AAA", "BBB", "CCC"});
    for (const char* c : {"AAA", "BBB", "CCC"})
        Prices(kData, c, {Rec("20040102", 1), Rec("20040105", 2)});
    {
        test::RefusingFolder refuse(tc.Host(kData));
        if (!refuse.active()) GTEST_SKIP() << "cannot make a folder refuse writes here";
        FakeRemDate view;
        RemoveDate(tc.ctx, view, kData, "5/1/04", RemoveDateMode::All);
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        for (const char* c : {"AAA", "BBB", "CCC"})
            EXPECT_NE(tc.messages.shown[0].text.find(kData + c + ".WDT could not be rewritten"),
                      std::string::npos);
        EXPECT_EQ(view.status, kData + " COMPLETED - 3 files left as they were");
    }
    for (const char* c : {"AAA", "BBB", "CCC"}) EXPECT_EQ(Dates(kData + c + ".WDT").size(), 2u);

    // The cancel flag is raised during the first event pump. AAA is already done at that point,
    // and BBB and CCC are left as they were.
    tc.host.onDoEvents = [&] { tc.ctx.shell.CancelRequested = true; };
    FakeRemDate view;
    RemoveDate(tc.ctx, view, kData, "5/1/04", RemoveDateMode::All);
    EXPECT_EQ(view.status, kData + " CANCELLED - 1 of 3 securities done, the rest left untouched");
    EXPECT_EQ(Dates(kData + "AAA.WDT").size(), 1u);
    EXPECT_EQ(Dates(kData + "BBB.WDT").size(), 2u);
    EXPECT_FALSE(tc.taskBox.shown);
}

// A read-only price file, a FIFO, a code that cannot be a file name and a
// file ending in a part-record: each named or counted once, every other file
// done, nothing lost.
TEST_F(DataToolsTest, RemoveDateGoesOnPastFilesItCannotHandle) {
    namespace fs = std::filesystem;
    // AAA and ZZZ are normal. RO is made read-only, PIPE is a FIFO, A?B cannot be a file name, and
    // PART ends in four extra bytes.
    Names(kData, {"AAA", "RO", "PIPE", "A?B", "PART", "ZZZ"});
    const std::vector<PriceRecord> two{Rec("20040102", 1), Rec("20040105", 2)};
    for (const char* c : {"AAA", "RO", "ZZZ"}) Prices(kData, c, two);
    fs::permissions(tc.Host(kData + "RO.WDT"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(tc.Host(kData + "PIPE.WDT").c_str(), 0644), 0);
    const std::string part = EncodeRecords(two) + "tail";
    tc.WriteFile(kData + "PART.WDT", part);

    // Both modes end alike, because each file holds only one record for the date.
    for (RemoveDateMode mode : {RemoveDateMode::Latest, RemoveDateMode::All}) {
        tc.messages.shown.clear();
        // The first pass changed these files, so each pass rewrites them.
        tc.WriteFile(kData + "PART.WDT", part);
        for (const char* c : {"AAA", "ZZZ"}) Prices(kData, c, two);
        FakeRemDate view;
        RemoveDate(tc.ctx, view, kData, "5/1/04", mode);
        EXPECT_EQ(view.status, kData +
                                   " COMPLETED - 2 files left as they were, 1 code that cannot "
                                   "be a file name passed over");
        ASSERT_EQ(tc.messages.shown.size(), 1u);
        EXPECT_EQ(tc.messages.shown[0].text,
                  "These price files were left as they were:\r\n" + kData +
                      "RO.WDT could not be rewritten - Permission denied\r\n" + kData +
                      "PIPE.WDT could not be read - Path/File access error");
        for (const char* c : {"AAA", "ZZZ"})
            EXPECT_EQ(Dates(kData + c + ".WDT"), std::vector<std::string>{"20040102"});
        EXPECT_EQ(tc.ReadFile(kData + "RO.WDT"), EncodeRecords(two));
        // PART loses its matching second record, while the "tail" bytes stay after the first.
        EXPECT_EQ(tc.ReadFile(kData + "PART.WDT"), part.substr(0, 50) + "tail");
        EXPECT_TRUE(fs::is_fifo(tc.Host(kData + "PIPE.WDT")));
    }
}

// Keeps the last label and every label in order; progress range and value are ignored.
class FakeExport : public IExportView {
public:
    void SetFileLabel(const std::string& t) override { label = t, labels.push_back(t); }
    void ShowProgress(bool s) override { shown = s; }
    void SetProgressRange(int, int) override {}
    void SetProgress(int) override {}
    std::string label;
    std::vector<std::string> labels;
    bool shown = false;
};

// BHP holds 12 x 28 = 336 records from 2003 plus two in 2004. LATE starts after the chosen date,
// GONE has no price file and EMPTY is empty, so only BHP appears in the export.
TEST_F(DataToolsTest, DateExportTakesEachLastRecordOnOrBeforeTheDate) {
    Names(kData, {"BHP", "LATE", "GONE", "EMPTY"});
    std::vector<PriceRecord> bhp;
    // Many records, so that the search reads back past one block of the file's end.
    for (int m = 1; m <= 12; ++m)
        for (int day = 1; day <= 28; ++day) {
            char date[9];
            std::snprintf(date, sizeof date, "2003%02d%02d", m, day);
            bhp.push_back(Rec(date, 10));
        }
    bhp.push_back(Rec("20040102", 12.25f));
    bhp.push_back(Rec("20040109", 13));
    Prices(kData, "BHP", bhp);
    Prices(kData, "LATE", {Rec("20040106", 0.5f)});
    tc.WriteFile(kData + "EMPTY.WDT", "");
    FakeExport view;

    // Sunday 4 January 2004: each security's last earlier record.
    EXPECT_EQ(MakeDateTextFile(tc.ctx, view, false, "20040104", true), kMisc + "04Jan04.TXT");
    EXPECT_EQ(tc.ReadFile(kMisc + "04Jan04.TXT"), "BHP,20040102,12.25\r\n");
    // The view is given the output path in lower case, while the returned path and the message
    // keep the file name's case.
    EXPECT_EQ(view.label, "c:\\vornwin\\chtmisc\\04jan04.txt");
    EXPECT_EQ(tc.messages.shown.back().text, "Text File 04Jan04.TXT created");
    EXPECT_EQ(tc.messages.shown.back().title, "Text File");

    // Far back: the search goes on past the last block.
    MakeDateTextFile(tc.ctx, view, false, "20030105", true);
    EXPECT_EQ(tc.ReadFile(kMisc + "05Jan03.TXT"), "BHP,20030105,10\r\n");

    // Latest, in columns: named after the first security's last date.
    MakeDateTextFile(tc.ctx, view, true, "", false);
    EXPECT_EQ(tc.ReadFile(kMisc + "09Jan04.TXT"), "BHP\t20040109\t13\r\nLATE\t20040106\t.5\r\n");
    EXPECT_EQ(DateTextFileName("19961120"), "20Nov96.TXT");

    // Latest with no data anywhere: a message and no file.
    Names(kData, {"GONE", "EMPTY"});
    EXPECT_EQ(MakeDateTextFile(tc.ctx, view, true, "", true), "");
    EXPECT_EQ(tc.messages.shown.back().title, "Text Data");
}

// Each line holds the date as d/m/yy, then open, high, low, close and volume. The code " bhp " is
// trimmed and upper-cased to name BHP.txt.
TEST_F(DataToolsTest, CodeExportWritesEveryRecord) {
    Names(kData, {"BHP", "XYZ"});
    auto r1 = Rec("20040105", 12.25f);
    r1.High = 12.5f;
    r1.Low = 12;
    auto r2 = Rec("19970201", 0.5f, 0);
    Prices(kData, "BHP", {r1, r2});
    FakeExport view;

    EXPECT_EQ(MakeCodeTextFile(tc.ctx, view, " bhp ", true), kMisc + "BHP.txt");
    EXPECT_EQ(tc.ReadFile(kMisc + "BHP.txt"),
              "5/1/04,12.25,12.5,12,12.25,10000\r\n1/2/97,.5,.75,.25,.5,0\r\n");
    EXPECT_EQ(view.label, "Text File BHP.txt created");
    // With false the same fields are separated by tabs.
    MakeCodeTextFile(tc.ctx, view, "BHP", false);
    EXPECT_EQ(tc.ReadFile(kMisc + "BHP.txt").substr(0, 13), "5/1/04\t12.25\t");

    EXPECT_EQ(MakeCodeTextFile(tc.ctx, view, "XYZ", true), "");
    EXPECT_EQ(tc.messages.shown.back().text, "No data for " + kData + "XYZ.WDT");
    EXPECT_EQ(tc.messages.shown.back().title, "Create Text File");

    // FindCodeRecord counts from 1, ignores case and leading blanks, and gives 0 for a code not in
    // the list.
    const auto names = ReadNameFile(tc.ctx.fs(), kData + "Names.dat");
    EXPECT_EQ(FindCodeRecord(names, " xyz"), 2);
    EXPECT_EQ(FindCodeRecord(names, "ABC"), 0);
}

// A security's chart notes ("<code>.Txt", any case) are never replaced by
// the code export, which then goes beside them.
TEST_F(DataToolsTest, CodeExportKeepsTheChartNotes) {
    Names(kData, {"AAP"});
    Prices(kData, "AAP", {Rec("20040105", 1)});
    const std::string notes = "T,8.25,20040105,1.00,a note,0\r\n";
    tc.WriteFile(kMisc + "aap.TXT", notes);
    FakeExport view;

    // Because aap.TXT exists, the export goes to AAP-data.txt instead. The view first gets that
    // path in lower case, then the "created" message.
    EXPECT_EQ(MakeCodeTextFile(tc.ctx, view, "aap", true), kMisc + "AAP-data.txt");
    EXPECT_EQ(tc.ReadFile(kMisc + "aap.TXT"), notes);
    EXPECT_EQ(tc.ReadFile(kMisc + "AAP-data.txt"), "5/1/04,1,1.25,.75,1,10000\r\n");
    EXPECT_EQ(view.labels, (std::vector<std::string>{"c:\\vornwin\\chtmisc\\aap-data.txt",
                                                     "Text File AAP-data.txt created"}));
}

// The date export counts the codes that cannot be file names.
TEST_F(DataToolsTest, DateExportCountsCodesThatCannotBeFileNames) {
    // Only BHP has data and is written; the message counts two passed-over codes.
    Names(kData, {"A*B", "BHP", "..", "  "});
    Prices(kData, "BHP", {Rec("20040105", 1)});
    FakeExport view;
    MakeDateTextFile(tc.ctx, view, true, "", true);
    EXPECT_EQ(tc.ReadFile(kMisc + "05Jan04.TXT"), "BHP,20040105,1\r\n");
    EXPECT_EQ(tc.messages.shown.back().text,
              "Text File 05Jan04.TXT created\r\n2 securities passed over: their codes cannot "
              "be file names");
}

}  // namespace
}  // namespace vorn
