/*
 * Tests price files: runs of 50-byte records (kPriceRecordLength) numbered from 1, kept under the
 * 16-bit count of 32,767. Reads never create a file and drop a partial tail. Appends, in-place
 * writes and whole rewrites blank each record's last four bytes (Spare). A failed or oversized
 * write leaves the file as it was. The tests also check how stock codes become file names, and the
 * advance-decline arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "support/Faults.h"
#include "support/Errors.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// All four prices equal the close, and the volume is fixed at 1000.
PriceRecord Day(const std::string& date, float close) {
    PriceRecord r;
    r.Date = date;
    r.Open = r.High = r.Low = r.Close = close;
    r.Volume = 1000;
    return r;
}

std::string Encoded(const PriceRecord& r) {
    std::string b(kPriceRecordLength, '\0');
    EncodePriceRecord(r, b.data());
    return b;
}

using test::ErrorOf;

class PriceFileTest : public ::testing::Test {
protected:
    PriceFileTest() { tc.UseDefaultFolders(); }
    const FileSystem& fs() { return tc.ctx.fs(); }
    // Three days written by hand.
    void WriteThreeDays() {
        // Three records, 150 bytes in all, with closes 1, 2 and 3.
        tc.WriteFile(path, Encoded(Day("20041110", 1.0f)) + Encoded(Day("20041111", 2.0f)) +
                               Encoded(Day("20041112", 3.0f)));
    }
    test::TestContext tc;
    const std::string path = "C:\\vornwin\\data\\BHP.WDT";
};

TEST_F(PriceFileTest, EmptyAndMissingFilesHoldNoRecords) {
    PriceRecord r;
    // A missing file reads as zero records, and record 1 cannot be read.
    EXPECT_EQ(PriceRecordCount(fs(), path), 0);
    EXPECT_TRUE(ReadPriceFile(fs(), path).empty());
    EXPECT_FALSE(ReadPriceRecord(fs(), path, 1, r));
    EXPECT_FALSE(tc.Exists(path));  // reading never creates the file

    tc.WriteFile(path, "");
    EXPECT_EQ(PriceRecordCount(fs(), path), 0);
    EXPECT_TRUE(ReadPriceFile(fs(), path).empty());
    EXPECT_FALSE(ReadPriceRecord(fs(), path, 1, r));
}

TEST_F(PriceFileTest, ADamagedTailIsDropped) {
    WriteThreeDays();
    // 49 extra bytes are less than a record, so the count stays 3 and record 4 does not exist.
    tc.WriteFile(path, tc.ReadFile(path) + std::string(49, 'x'));
    EXPECT_EQ(PriceRecordCount(fs(), path), 3);
    auto recs = ReadPriceFile(fs(), path);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[2].Date, "20041112");
    PriceRecord r;
    EXPECT_FALSE(ReadPriceRecord(fs(), path, 4, r));
}

TEST_F(PriceFileTest, AppendWritesRecordCountPlusOne) {
    WriteThreeDays();
    // The new record number is the count plus 1 (4). It starts at byte 150, and its last four
    // bytes, 196–199, are blanks.
    EXPECT_EQ(AppendPriceRecord(fs(), path, Day("20041115", 4.0f)), 4);
    const std::string bytes = tc.ReadFile(path);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(bytes.substr(150, 8), "20041115");
    EXPECT_EQ(bytes.substr(196, 4), "    ");
    // Appending to a missing file creates it with record 1.
    const std::string other = "C:\\vornwin\\data\\NEW.WDT";
    EXPECT_EQ(AppendPriceRecord(fs(), other, Day("20041115", 4.0f)), 1);
    EXPECT_EQ(tc.ReadFile(other).size(), 50u);
}

TEST_F(PriceFileTest, InPlaceWriteKeepsTheLengthAndTheOtherRecords) {
    WriteThreeDays();
    const std::string before = tc.ReadFile(path);
    PriceRecord r;
    ASSERT_TRUE(ReadPriceRecord(fs(), path, 2, r));
    EXPECT_EQ(r.Close, 2.0f);
    r.Close = 2.5f;
    // The Spare set here is not kept: bytes 96–99 of record 2 come back as blanks. Bytes outside
    // 50–99 are unchanged.
    r.Spare = "ABCD";
    WritePriceRecord(fs(), path, 2, r);
    const std::string after = tc.ReadFile(path);
    ASSERT_EQ(after.size(), 150u);
    EXPECT_EQ(after.substr(0, 50), before.substr(0, 50));
    EXPECT_EQ(after.substr(100), before.substr(100));
    EXPECT_EQ(after.substr(96, 4), "    ");
    ASSERT_TRUE(ReadPriceRecord(fs(), path, 2, r));
    EXPECT_EQ(r.Close, 2.5f);
}

TEST_F(PriceFileTest, FileAfterFileIntoOneVector) {
    WriteThreeDays();
    const std::string small = "C:\\vornwin\\data\\NAB.WDT";
    tc.WriteFile(small, Encoded(Day("20050101", 7.0f)));
    std::vector<PriceRecord> recs;
    // This form refills the vector rather than adding to it, and a missing file leaves it empty.
    ReadPriceFile(fs(), path, recs);
    ASSERT_EQ(recs.size(), 3u);
    ReadPriceFile(fs(), small, recs);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Date, "20050101");
    EXPECT_EQ(recs[0].Close, 7.0f);
    ReadPriceFile(fs(), "C:\\vornwin\\data\\NONE.WDT", recs);
    EXPECT_TRUE(recs.empty());
    ReadPriceFile(fs(), path, recs);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[2].Close, 3.0f);
}

TEST_F(PriceFileTest, RangeReadsTakeWholeRecordsUpToTheEnd) {
    WriteThreeDays();
    // The range 2–5 is cut to records 2 and 3 at the end of the file; a start of 4 past the end
    // with a stop of 2 gives nothing.
    std::vector<PriceRecord> recs(10);  // a reused vector shrinks to the range
    ReadPriceRange(fs(), path, 2, 5, recs);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].Date, "20041111");
    EXPECT_EQ(recs[1].Date, "20041112");
    ReadPriceRange(fs(), path, 4, 2, recs);
    EXPECT_TRUE(recs.empty());
}

TEST_F(PriceFileTest, WholeRewriteReplacesTheFileWithBlankSpares) {
    WriteThreeDays();
    auto recs = ReadPriceFile(fs(), path);
    // After record 2 is removed, the old record 3 moves to byte 50, and Spare is blanked at bytes
    // 46 and 96.
    recs.erase(recs.begin() + 1);
    recs[0].Spare = "!!!!";
    RewritePriceFile(fs(), path, recs);
    const std::string bytes = tc.ReadFile(path);
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(50, 8), "20041112");
    for (size_t off : {46u, 96u}) EXPECT_EQ(bytes.substr(off, 4), "    ") << off;
}

TEST_F(PriceFileTest, FailedRewriteLeavesTheOldFileWhole) {
    WriteThreeDays();
    const std::string before = tc.ReadFile(path);
    // 200 records × 50 bytes = 10,000 bytes, more than the 4,000-byte limit.
    const std::vector<PriceRecord> recs(200, Day("20050101", 9.0f));
    {
        test::FileSizeLimit limit(4000);  // the new content is 10,000 bytes
        EXPECT_EQ(ErrorOf([&] { RewritePriceFile(fs(), path, recs); }), err::DiskFull);
    }
    EXPECT_EQ(tc.ReadFile(path), before);
    {
        test::RefusingFolder refuse(tc.Host("C:\\vornwin\\data"));
        if (!refuse.active()) GTEST_SKIP() << "this folder cannot be made to refuse writes";
        EXPECT_NE(ErrorOf([&] { RewritePriceFile(fs(), path, recs); }), 0);
    }
    EXPECT_EQ(tc.ReadFile(path), before);
}

// 32,767 records is the most a count can hold. Appending, writing record 32,768 or rewriting with
// 32,768 records reports Overflow and leaves the length alone. A file that already has 32,768
// records cannot be counted or read.
TEST_F(PriceFileTest, SixteenBitLimitIsReportedNotWrapped) {
    PriceRecord r = Day("20041110", 1.0f);
    const std::string one = Encoded(r);
    std::string full;
    full.reserve(32768u * 50);
    for (int i = 0; i < 32767; ++i) full += one;
    tc.WriteFile(path, full);
    EXPECT_EQ(PriceRecordCount(fs(), path), 32767);
    EXPECT_EQ(ReadPriceFile(fs(), path).size(), 32767u);
    EXPECT_EQ(ErrorOf([&] { AppendPriceRecord(fs(), path, r); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { WritePriceRecord(fs(), path, 32768, r); }), err::Overflow);
    EXPECT_EQ(tc.ReadFile(path).size(), full.size());
    EXPECT_EQ(ErrorOf([&] { RewritePriceFile(fs(), path, std::vector<PriceRecord>(32768, r)); }),
              err::Overflow);
    EXPECT_EQ(tc.ReadFile(path).size(), full.size());

    tc.WriteFile(path, full + one);  // 32,768 records
    EXPECT_EQ(ErrorOf([&] { PriceRecordCount(fs(), path); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { ReadPriceFile(fs(), path); }), err::Overflow);
}

// Codes are trimmed and keep their case. "PRN" becomes "PRNX" and "AUX" becomes "1AUX", and those
// substitutes stay as they are. Any code with a slash, backslash, colon, tab, "..", or nothing but
// blanks has no file name.
TEST(PriceFileName, CodesBecomeFileNamesOnlyWhenSafe) {
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {
        {"BHP   ", "BHP.WDT"}, {"bhpwoa", "bhpwoa.WDT"},
        {"PRN", "PRNX.WDT"},   {"AUX   ", "1AUX.WDT"},
        {"PRNX", "PRNX.WDT"},  {"1AUX", "1AUX.WDT"},
        {"../ETC", ""},        {"A\\B", ""},
        {"C:X", ""},           {"..", ""},
        {"      ", ""},        {"A\tB", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PriceFileName(c.code), c.name) << c.code;
    // The folder and file name are joined; an unsafe code gives an empty path.
    EXPECT_EQ(PriceFilePath("C:\\vornwin\\data\\", "PRN"), "C:\\vornwin\\data\\PRNX.WDT");
    EXPECT_EQ(PriceFilePath("C:\\vornwin\\data\\", "../X"), "");
    EXPECT_EQ(SubstituteReservedCode("PRN"), "PRNX");
    EXPECT_EQ(SubstituteReservedCode("AUX"), "1AUX");
    EXPECT_EQ(SubstituteReservedCode("PRNX"), "PRNX");
}

TEST_F(PriceFileTest, AnUnsafeCodeHasNoFile) {
    // The empty path reads as no records, but appending to it fails with BadFileName.
    const std::string unsafe = PriceFilePath(tc.ctx.shell.ChtData, "..");
    EXPECT_EQ(PriceRecordCount(fs(), unsafe), 0);
    EXPECT_TRUE(ReadPriceFile(fs(), unsafe).empty());
    EXPECT_EQ(ErrorOf([&] { AppendPriceRecord(fs(), unsafe, Day("20041110", 1)); }),
              err::BadFileName);
}

TEST(AdvanceDecline, BaseAndRunningTotal) {
    PriceRecord first;
    first.High = 120;
    first.Low = 80;
    first.Close = 1040;
    // In these numbers the base is Close − (High − Low): 1040 − 40 = 1000. Each running close is
    // the previous one plus High minus Low: 1000 + 40 = 1040, then 1040 + 30 − 95 = 975.
    EXPECT_EQ(AdvanceDeclineBase(first), 1000.0f);
    EXPECT_EQ(AdvanceDeclineClose(1000.0f, first), 1040.0f);
    PriceRecord next;
    next.High = 30;
    next.Low = 95;
    EXPECT_EQ(AdvanceDeclineClose(1040.0f, next), 975.0f);
}

}  // namespace
}  // namespace vorn
