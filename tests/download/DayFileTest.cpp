/*
 * Tests the check a downloaded day file gets before it is merged into the stored price files.
 * CheckDownloadedFile reads the file named by the target, checks each line's field count and
 * values, and compares a date with a stored price file from the target's folder. It returns a
 * merge mode (Abandoned, Append, Replace or Insert) and the parsed lines. Messages and questions
 * go to the test context's recording message box. The fixture writes the day file and the price
 * files before each Check, and Check lists the folder's price files afresh every time.
 */
#include <gtest/gtest.h>

#include "download/DayFile.h"
#include "download/UpdateStatus.h"
#include "support/FileChangeFaults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// Each test gets a fresh TestContext; the target is 15SEP98.d in the download Out folder, checked
// against the price files in the data folder for the own-main-files service.
struct DayFileTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    NoUpdateStatus status;
    const std::string dl = "C:\\vornwin\\download\\Out\\";
    const std::string data = "C:\\vornwin\\data\\";
    DayFileTarget target;
    DayFileTest() {
        t.UseDefaultFolders();
        target = {dl + "15SEP98.d", data, "", false, DataService::OwnMainFiles};
    }
    void Day(const std::string& text) { t.WriteFile(target.file, text); }
    // The price-file list is built at each call, so files written by Stored before Check are
    // always seen.
    DayFileCheck Check() {
        return CheckDownloadedFile(ctx.fs(), ctx.messages(), status, target,
                                   ListPriceFiles(ctx.fs(), target.folder));
    }
    // A price file of these days (close 1).
    void Stored(const std::string& code, const std::vector<std::string>& dates) {
        std::string b;
        // One record per date from test::PriceDay, every price and the volume 1, joined into a
        // single .WDT file named by the code.
        for (const auto& d : dates) b += test::PriceDay(d, 1, 1, 1, 1);
        t.WriteFile(data + code + ".WDT", b);
    }
};

TEST_F(DayFileTest, EmptyFilesAreAbandoned) {
    const struct {
        int service;
        const char* bytes;
        const char* text;
    } cases[] = {
        {1, "",
         "There is no data in C:\\vornwin\\download\\Out\\15SEP98.d\n"
         "Use Convert Mainfile Data routine in VORN/Derbo Download to reprocess data"},
        {1, "A,1,2,3", "There is no data in C:\\vornwin\\download\\Out\\15SEP98.d\n"},
        {2, "", "There is no data in C:\\vornwin\\download\\Out\\15SEP98.d\n"},
    };
    for (const auto& c : cases) {
        t.messages.shown.clear();
        target.service = DataServiceOf(c.service);
        Day(c.bytes);
        EXPECT_EQ(Check().mode, MergeMode::Abandoned);
        // Exactly one message: abandoning never adds a second.
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].text, c.text);
        EXPECT_EQ(t.messages.shown[0].title, "Data Update");
    }
}

TEST_F(DayFileTest, WrongFieldCountQuotesTheFirstWrongLine) {
    // The first line has eight fields, so the quoted line is NAB's; ANZ's line is also wrong, but
    // only the first wrong line is named.
    Day("BHP,19980915,1,2,3,4,5,0\r\nNAB,19980915,1,2,3,4,5\r\nANZ,1,2\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    EXPECT_EQ(t.messages.shown.at(0).text,
              " There is a problem with C:\\vornwin\\download\\Out\\15SEP98.d\n"
              " There is an incorrect number of fields in the record\n"
              " There should be 7 commas seperating 8 fields\n"
              " code,date,open,high,low,close,vol,spare\n"
              "MAKE SURE THE DOWNLOADED DATA IS SET UP FOR VORN FORMAT\n"
              " The first incorrect record found was \n"
              "NAB,19980915,1,2,3,4,5\n\nCorrect and retry");
    EXPECT_EQ(t.messages.shown[0].title, "Download Data Update");

    // The options package wants eight commas.
    t.messages.shown.clear();
    // Options with the whole-market service want nine fields, so a seven-comma line is abandoned
    // and the message lists the nine field names.
    target.options = true;
    target.service = DataService::WholeMarket;
    Day("XYZ,19980915,1,2,3,4,5,44\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    EXPECT_NE(t.messages.shown.at(0).text.find(" code,date,open,high,low,close,vol,days,OptType\n"
                                               "MAKE SURE"),
              std::string::npos);
}

TEST_F(DayFileTest, BadValuesAbandonTheFileNamingLineAndNumber) {
    // Each line has one unreadable value: a date not in yyyymmdd form, a price with trailing
    // letters, a volume of 2^32, a spare of 2^31, 31 February, or a price beyond single-precision
    // float range.
    const char* bad[] = {
        "BHP,2004-3-5,1,2,3,4,5,0",          "BHP,19980915,1.2x,2,3,4,5,0",
        "BHP,19980915,1,2,3,4,4294967296,0", "BHP,19980915,1,2,3,4,5,2147483648",
        "BHP,19980231,1,2,3,4,5,0",          "BHP,19980915,1,2,3,1e39,5,0",
    };
    for (const char* line : bad) {
        t.messages.shown.clear();
        Day(std::string("ANZ,19980915,1,2,3,4,5,0\r\n") + line + "\r\n");
        EXPECT_EQ(Check().mode, MergeMode::Abandoned) << line;
        ASSERT_EQ(t.messages.shown.size(), 1u) << line;
        EXPECT_EQ(t.messages.shown[0].text,
                  " There is a problem with C:\\vornwin\\download\\Out\\15SEP98.d\n Line 2 holds "
                  "a value that cannot be read:\n" +
                      std::string(line) + "\n\nCorrect and retry");
    }
    // Options: an expiry beyond the calendar.
    target.options = true;
    t.messages.shown.clear();
    Day("XYZ,19980915,1,2,3,4,5,3000000,C\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    EXPECT_EQ(t.messages.shown.size(), 1u);
    // A blank code's values are never read; an empty value reads as 0.
    target.options = false;
    t.messages.shown.clear();
    // The blank code's x, y and z are not parsed, and the line is still kept: BHP is at index 1.
    // BHP's empty volume and spare read as 0.
    Day(" ,x,y,z,,,,\r\nBHP,19980915,1,2,3,4,,\r\n");
    const DayFileCheck ok = Check();
    EXPECT_EQ(ok.mode, MergeMode::Append);
    EXPECT_EQ(ok.lines.at(1).volume, 0);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(DayFileTest, TheFirstStoredSecurityDecidesAndAsks) {
    // Stored BHP dates are 10, 14 and 16 Sep. A later date appends silently; the last date, or an
    // earlier stored date, replaces; a date between or before the stored ones inserts.
    Stored("BHP", {"19980910", "19980914", "19980916"});
    const struct {
        const char* date;
        MergeMode mode;
        const char* question;  // "" none
    } cases[] = {
        {"19980917", MergeMode::Append, ""},
        {"19980916", MergeMode::Replace,
         " There is already data on file with this date\n  New data will replace the old data"},
        {"19980914", MergeMode::Replace,
         " There is already data on file for this date\n  New data will replace the old data"},
        {"19980915", MergeMode::Insert,
         " There is already data on file LATER than this date\n"
         " This procedure will insert the data in the correct position \n"
         " The update will take a little longer than usual"},
        {"19980901", MergeMode::Insert,
         " There is already data on file LATER than this date\n"
         " This procedure will insert the data in the correct position \n"
         " The update will take a little longer than usual"},
    };
    for (const auto& c : cases) {
        t.messages.shown.clear();
        // NEW has no price file and is passed over; the last line is never compared.
        Day(std::string("NEW,") + c.date + ",1,2,3,4,5,0\r\nBHP," + c.date +
            ",1,2,3,4,5,0\r\nBHP,19980101,1,2,3,4,5,0\r\n");
        EXPECT_EQ(Check().mode, c.mode) << c.date;
        if (*c.question) {
            ASSERT_EQ(t.messages.shown.size(), 1u);
            EXPECT_EQ(t.messages.shown[0].text, c.question);
            // The question's caption is the data folder, and OK keeps the chosen mode.
            EXPECT_EQ(t.messages.shown[0].title, data);
            EXPECT_EQ(t.messages.shown[0].style, mb::OKCancel);
        } else {
            EXPECT_TRUE(t.messages.shown.empty());
        }
    }
    // Cancel abandons; the whole-market caption starts with the market.
    target.marketName = "EQUITIES ";
    // The next question gets Cancel, so the replace question abandons the file; the market name is
    // put before the folder in the caption.
    t.messages.Answer(mb::Cancel);
    Day("BHP,19980916,1,2,3,4,5,0\r\nANZ,19980916,1,2,3,4,5,0\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    EXPECT_EQ(t.messages.shown.back().title, "EQUITIES " + data);
    // One line: never compared.
    t.messages.shown.clear();
    // A 01 Sep date falls before every stored date, yet a one-line file appends without asking.
    Day("BHP,19980901,1,2,3,4,5,0\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Append);
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(DayFileTest, OtherInternetServiceLosesBlankLinesEvenWhenAbandoned) {
    target.service = DataService::Internet;
    // For the internet service, empty and space-only lines are removed and the file is rewritten
    // in place.
    Day("BHP,19980915,1,2,3,4,5,0\r\n\r\n   \r\nNAB,19980915,1,2,3,4,5,0\r\n");
    const DayFileCheck c = Check();
    EXPECT_EQ(c.mode, MergeMode::Append);
    EXPECT_EQ(c.lines.size(), 2u);
    EXPECT_EQ(t.ReadFile(target.file), "BHP,19980915,1,2,3,4,5,0\r\nNAB,19980915,1,2,3,4,5,0\r\n");

    // The rewrite happens before the field-count check, so the file loses its blank line even
    // though it is abandoned.
    Day("BHP,19980915,1,2,3,4,5,0\r\n\r\nNAB,19980915,1,2,3,4,5\r\n");
    EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    EXPECT_EQ(t.ReadFile(target.file), "BHP,19980915,1,2,3,4,5,0\r\nNAB,19980915,1,2,3,4,5\r\n");

    // A rewrite that fails abandons the file as it was, naming it.
    const std::string blank = "BHP,19980915,1,2,3,4,5,0\r\n\r\n";
    Day(blank);
    t.messages.shown.clear();
    {
        // The first file change fails, so the blank line stays, the file is abandoned, and one
        // message names it with the disk-full text.
        test::FailingFileChange full(1);
        EXPECT_EQ(Check().mode, MergeMode::Abandoned);
    }
    EXPECT_EQ(t.ReadFile(target.file), blank);
    EXPECT_EQ(t.messages.Texts(),
              std::vector<std::string>{"The blank lines could not be removed from " + target.file +
                                       "\nThere is an unexpected error - Disk full"});
}

}  // namespace
}  // namespace vorn
