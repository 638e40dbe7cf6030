/*
 * Tests the name-record scale and band editors against a four-record name file, and tests
 * ScanPriceRange on raw price days. Each fixture writes the file fresh and decodes its second
 * record, the first BHP, into ctx.data.NameRec, with the full list (ListNo 1) at position 2. Most
 * checks reread the file after Save and compare it byte for byte with the bytes first written.
 * This proves that an editor changes only its own fields in a single record.
 */
#include "chartsettings/SecuritySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/NameFile.h"
#include "platform/RecordFile.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

const char* const kNames = "C:\\vornwin\\data\\Names.dat";
const char* const kBHPPrices = "C:\\vornwin\\data\\BHP.WDT";

// A stored name record with every byte set, the spare ones too.
std::string StoredRecord(const std::string& code, float base, float top, std::int16_t above,
                         std::int16_t below) {
    // Every field is given a value that is not zero, so a field the editors should leave alone
    // would show up if they cleared it.
    NameRecord r;
    r.Flag = 7;
    r.Code = PadField(code, 6);
    r.Name = PadField(code + " LIMITED", 35);
    r.Details = PadField("DETAILS", 15);
    r.Base = base;
    r.Top = top;
    r.PFInc = 0.25f;
    r.Reserved = 9;
    r.PctAbove = above;
    r.PctBelow = below;
    r.BollAbove = 2;
    r.BollBelow = 3;
    r.Category = 4;
    r.Id = "I";
    r.IndClass = "123";
    std::string b(kNameRecordLength, '\0');
    EncodeNameRecord(r, b.data());
    // Bytes 90 to 95 lie past the encoded fields. Overwriting them makes the spare bytes non-zero
    // too, so a rewrite of the whole record from the decoded struct would change them.
    b.replace(90, 6, "SPARE!");
    return b;
}

class SecuritySettingsTest : public ::testing::Test {
protected:
    SecuritySettingsTest() {
        tc.UseDefaultFolders();
        // Record 2 (BHP) and record 4 (BHP) share a code. This lets the tests check which of the
        // two a save picks.
        names = StoredRecord("AAA", 1, 2, 0, 0) + StoredRecord("BHP", 1.25f, -2, 10, 0) +
                StoredRecord("CBA", 3, 4, 7, 8) + StoredRecord("BHP", 5, 6, 0, 0);
        tc.WriteFile(kNames, names);
        // The decoded struct is record 2, so CurRecNo and the list position point at the first BHP
        // from the start.
        DecodeNameRecord(names.data() + kNameRecordLength, ctx.data.NameRec);
        ctx.chartwin.ListNo = 1;
        ctx.chartwin.ListPos = 2;
    }

    // Record numbers start at 1. For example, n = 2 takes kNameRecordLength bytes from offset
    // kNameRecordLength of the file as it is now.
    std::string Record(int n) const {
        return tc.ReadFile(kNames).substr(std::size_t(n - 1) * kNameRecordLength,
                                          kNameRecordLength);
    }
    // This is the same slice taken from the bytes written in the constructor.
    std::string OldRecord(int n) const {
        return names.substr(std::size_t(n - 1) * kNameRecordLength, kNameRecordLength);
    }
    // Bytes first..last (from 0) of record n blanked, to compare the rest.
    static std::string Without(std::string rec, int first, int last) {
        // rec is a copy, so the caller's string is unchanged. For example, first 60 and last 75
        // replace 16 bytes with '#'.
        return rec.replace(first, last - first + 1, std::string(last - first + 1, '#'));
    }

    test::TestContext tc;
    Context& ctx = tc.ctx;
    std::string names;
};

// Each case joins its days into one buffer and compares the High and Low that come back.
TEST(ScanPriceRange, HighsLowsAndClosesAsTheRecordsHoldThem) {
    struct Case {
        const char* what;
        std::vector<std::string> days;
        bool closesOnly;
        float high, low;
    };
    const Case cases[] = {
        {"prices",
         {test::PriceDay("20240102", 2, 2.45f, 1.3f, 2),
          test::PriceDay("20240103", 2, 2, 1.2f, 1.5f)},
         false,
         2.45f,
         1.2f},
        {"close only: zero highs and lows, a zero close no low",
         {test::PriceDay("20240102", 0, 0, 0, 1.5f), test::PriceDay("20240103", 0, 0, 0, 0),
          test::PriceDay("20240104", 0, 0, 0, 2.5f)},
         false,
         2.5f,
         1.5f},
        {"advance/decline: the closes, whatever the highs and lows",
         {test::PriceDay("20240102", 0, 500, 300, 1000),
          test::PriceDay("20240103", 0, 200, 400, 800)},
         true,
         1000,
         800},
        {"empty", {}, false, -100000, 100000},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (const std::string& d : c.days) bytes += d;
        const PriceRange r = ScanPriceRange(bytes, c.closesOnly);
        EXPECT_EQ(r.High, c.high) << c.what;
        EXPECT_EQ(r.Low, c.low) << c.what;
    }
}

// Open fills the texts from NameRec: a positive value gets a leading space and no leading zero
// (1.25 becomes " 1.25", 0.25 becomes " .25"). The range text comes from the code's price file.
TEST_F(SecuritySettingsTest, ScalesShowsTheRecordAndTheRangeOnFile) {
    tc.WriteFile(kBHPPrices, test::PriceDay("20240102", 2, 2.45f, 1.3f, 2) +
                                 test::PriceDay("20240103", 2, 2, 1.2f, 1.5f));
    ScalesEditor e(ctx);
    e.Open();
    EXPECT_EQ(e.Caption, "Change Scales for BHP");
    EXPECT_EQ(e.BaseText, " 1.25");
    EXPECT_EQ(e.CeilingText, "-2");
    EXPECT_EQ(e.IncrementText, " .25");
    EXPECT_EQ(e.HighLowText, "HIGH  2.45    LOW  1.2");

    // A missing price file counts as empty and is not made.
    ctx.data.NameRec.Code = "CBA   ";
    ScalesEditor missing(ctx);
    missing.Open();
    EXPECT_EQ(missing.HighLowText, "HIGH -100000    LOW  100000");
    EXPECT_FALSE(tc.Exists("C:\\vornwin\\data\\CBA.WDT"));
}

TEST_F(SecuritySettingsTest, ScalesOkWritesItsFieldsAndKeepsEveryOtherByte) {
    ScalesEditor e(ctx);
    e.Open();
    // The texts are parsed from their leading number: " 2.5abc" gives 2.5, and "none", which has
    // no number, gives 0.
    e.BaseText = " 2.5abc";
    e.CeilingText = "10";
    e.IncrementText = "none";
    e.Save();
    EXPECT_TRUE(e.Exit.Closed);
    EXPECT_FALSE(e.Exit.Redraw);
    const std::string rec = Record(2);
    EXPECT_EQ(rec::GetF32(rec.data(), namefield::Base), 2.5f);
    EXPECT_EQ(rec::GetF32(rec.data(), namefield::Top), 10);
    EXPECT_EQ(rec::GetF32(rec.data(), namefield::PFInc), 0);
    // The Reserved field was stored as 9 and reads 0.05 after the save. The test pins this value.
    EXPECT_EQ(rec::GetF32(rec.data(), namefield::Reserved), 0.05f);
    // Bytes 60 to 75 are the four float fields the editor rewrites. Every other byte of record 2,
    // the spare ones included, must match the original.
    EXPECT_EQ(Without(rec, 60, 75), Without(OldRecord(2), 60, 75));
    for (int n : {1, 3, 4}) EXPECT_EQ(Record(n), OldRecord(n)) << n;
    // A save also updates the in-memory record and sets CurRecNo to the record it wrote.
    EXPECT_EQ(ctx.data.NameRec.Top, 10);
    EXPECT_EQ(ctx.data.CurRecNo, 2);

    // Close writes nothing.
    ScalesEditor closed(ctx);
    closed.Open();
    closed.BaseText = "99";
    closed.Cancel();
    EXPECT_TRUE(closed.Exit.Closed);
    EXPECT_EQ(rec::GetF32(Record(2).data(), namefield::Base), 2.5f);

    // Without a name file nothing is written and none is made.
    std::filesystem::remove(tc.Host(kNames));
    ScalesEditor none(ctx);
    none.Save();
    EXPECT_TRUE(none.Exit.Closed);
    EXPECT_EQ(tc.messages.Texts().back(), "BHP is not in the name file: nothing was saved.");
    EXPECT_FALSE(tc.Exists(kNames));
}

// On the full list (ListNo 1), ListPos is taken as the record number. On the other lists,
// ChartListRec.NameRecNo is used. In either case, if the record there does not carry the code, the
// code is searched for and the first match is written.
TEST_F(SecuritySettingsTest, TheRecordWrittenFollowsTheListAndTheCode) {
    struct Case {
        const char* what;
        std::int16_t listNo, listPos, listRecNo;
        const char* code;
        int written;  // 0: nothing written
        std::int16_t listPosAfter;
    };
    const Case cases[] = {
        {"full list", 1, 4, 0, "BHP", 4, 4},
        {"full list at 0 goes to 1", 1, 0, 0, "AAA", 1, 1},
        {"full list, record moved", 1, 3, 0, "BHP", 2, 3},
        {"list A", 2, 5, 4, "BHP", 4, 5},
        {"list E", 6, 1, 3, "CBA", 3, 1},
        {"scan results, stale number", 12, 1, 1, "CBA", 3, 1},
        {"list K, number past the end", 11, 1, 40, "BHP", 2, 1},
        {"code gone", 1, 2, 0, "NAB", 0, 2},
    };
    for (const Case& c : cases) {
        // The file and the messages are reset for each case, so each case starts from the same
        // four records.
        tc.WriteFile(kNames, names);
        tc.messages.shown.clear();
        auto& cw = ctx.chartwin;
        cw.ListNo = c.listNo;
        cw.ListPos = c.listPos;
        cw.ChartListRec.NameRecNo = c.listRecNo;
        ctx.data.NameRec.Code = PadField(c.code, 6);
        ScalesEditor e(ctx);
        e.BaseText = "42";
        e.Save();
        EXPECT_TRUE(e.Exit.Closed) << c.what;
        EXPECT_EQ(cw.ListPos, c.listPosAfter) << c.what;
        for (int n = 1; n <= 4; ++n) {
            const bool changed = Record(n) != OldRecord(n);
            EXPECT_EQ(changed, n == c.written) << c.what << " record " << n;
        }
        if (c.written == 0) {
            ASSERT_EQ(tc.messages.shown.size(), 1u) << c.what;
            EXPECT_EQ(tc.messages.shown[0].text, "NAB is not in the name file: nothing was saved.");
            EXPECT_EQ(tc.messages.shown[0].title, "Change Scales");
        } else {
            EXPECT_TRUE(tc.messages.shown.empty()) << c.what;
        }
    }
}

TEST_F(SecuritySettingsTest, AFailedWriteIsReported) {
    // FileSizeLimit caps the file at three records. The write of record 4 fails, the dialog still
    // closes, and the record's old bytes remain.
    ctx.chartwin.ListPos = 4;  // the last record: its bytes lie past the limit
    {
        test::FileSizeLimit limit(3 * kNameRecordLength);
        ScalesEditor e(ctx);
        e.BaseText = "42";
        e.Save();
        EXPECT_TRUE(e.Exit.Closed);
    }
    ASSERT_EQ(tc.messages.shown.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks the message prefix and
    // ignores the error text that follows it.
    EXPECT_EQ(tc.messages.shown[0].text.rfind("The name record of BHP could not be saved: ", 0),
              0u);
    EXPECT_EQ(Record(4), OldRecord(4));
}

TEST_F(SecuritySettingsTest, BandsOpenWithTheValidWidths) {
    struct Case {
        std::int16_t above, below;
        const char* text1;
        const char* text2;
    };
    // Widths in range are shown as stored, zeros included. Both zero, or 101 and -1, open as 5 and
    // 5.
    const Case cases[] = {{0, 0, "5", "5"},     {10, 0, "10", "0"},  {0, 20, "0", "20"},
                          {10, 20, "10", "20"}, {101, -1, "5", "5"}, {100, 1, "100", "1"}};
    for (const Case& c : cases) {
        ctx.data.NameRec.PctAbove = c.above;
        ctx.data.NameRec.PctBelow = c.below;
        BandsEditor e(ctx);
        e.Open();
        EXPECT_EQ(e.AboveText, c.text1) << c.above << "/" << c.below;
        EXPECT_EQ(e.BelowText, c.text2) << c.above << "/" << c.below;
    }
}

TEST_F(SecuritySettingsTest, BandsAcceptZeroToAHundredAndChangeOnlyTheirBytes) {
    struct Case {
        const char* text1;
        const char* text2;
        bool accepted;
        std::int16_t above, below;
    };
    const Case cases[] = {
        {"0", "100", true, 0, 100}, {"abc", "2.5", true, 0, 2},  {" 3.5", "7", true, 4, 7},
        {"-1", "5", false, 0, 0},   {"5", "100.5", false, 0, 0}, {"1e400", "5", false, 0, 0},
    };
    for (const Case& c : cases) {
        tc.WriteFile(kNames, names);
        tc.messages.shown.clear();
        BandsEditor e(ctx);
        e.Open();
        e.AboveText = c.text1;
        e.BelowText = c.text2;
        e.Save();
        EXPECT_EQ(e.Exit.Closed, c.accepted) << c.text1 << " " << c.text2;
        EXPECT_FALSE(e.Exit.Redraw);
        const std::string rec = Record(2);
        if (c.accepted) {
            EXPECT_TRUE(tc.messages.shown.empty());
            EXPECT_EQ(rec::GetI16(rec.data(), namefield::PctAbove), c.above) << c.text1;
            EXPECT_EQ(rec::GetI16(rec.data(), namefield::PctBelow), c.below) << c.text2;
            // Bytes 76 to 79 hold the two 16-bit widths. Nothing else in the record may change.
            EXPECT_EQ(Without(rec, 76, 79), Without(OldRecord(2), 76, 79));
            EXPECT_EQ(ctx.data.NameRec.PctAbove, c.above);
        } else {
            ASSERT_EQ(tc.messages.shown.size(), 1u);
            EXPECT_EQ(tc.messages.shown[0].text, kBandsRangeMessage);
            EXPECT_EQ(tc.messages.shown[0].title, "Bands");
            // A refused entry leaves record 2 exactly as it was written.
            EXPECT_EQ(rec, OldRecord(2));
        }
    }
}

}  // namespace
}  // namespace vorn
