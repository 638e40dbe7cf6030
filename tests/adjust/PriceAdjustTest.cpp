// Rescaling a price history for a capital change, finding its event record,
// and undoing the latest adjustment, on the stored bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "adjust/PriceAdjust.h"
#include "platform/Errors.h"
#include "support/Faults.h"
#include "support/RecordBytes.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using test::PriceDay;
using test::PriceRecordAt;

// A history of `count` days from 1 March 1993 (dates as numbers, gaps
// allowed), each with prices around 1.2345 and bytes 46-49 "ABCD".
std::string History(int count) {
    // Bytes 46 to 49 are filled with ABCD so the tests can check that adjustments leave the spare
    // field alone; volumes run from 1 to count.
    std::string bytes;
    for (int n = 1; n <= count; ++n) {
        std::string rec = PriceDay(std::to_string(19930300 + n), 1.2345f, 1.5f, 1.0f, 1.2345f, n);
        std::memcpy(rec.data() + pricefield::Spare, "ABCD", 4);
        bytes += rec;
    }
    return bytes;
}

// Writes the factor and description straight into record n, counted from 1, with the description
// padded with spaces to its 14-byte field.
void SetFactor(std::string& bytes, int n, float factor, const std::string& desc) {
    char* rec = bytes.data() + (n - 1) * kPriceRecordLength;
    std::memcpy(rec + pricefield::AdjFactor, &factor, 4);
    std::string d = desc;
    d.resize(14, ' ');
    std::memcpy(rec + pricefield::AdjDesc, d.data(), 14);
}

void SetClose(std::string& bytes, int n, float close) {
    // Records are kPriceRecordLength bytes long, 50 in these tests, so record n starts at (n - 1)
    // x 50.
    std::memcpy(bytes.data() + (n - 1) * kPriceRecordLength + pricefield::Close, &close, 4);
}

TEST(PriceAdjust, RescalesTheEventRecordAndEveryEarlierOne) {
    std::string bytes = History(60);
    SetFactor(bytes, 10, 0.5f, "ss2:1");
    SetClose(bytes, 20, 0);
    const std::string before = bytes;
    std::string date;
    // The event date is returned through the last argument.
    ASSERT_EQ(AdjustPriceBytes(bytes, {50, 0.8f, "bi1:4"}, &date), AdjustOutcome::Done);
    EXPECT_EQ(date, "19930350");
    for (int n = 1; n <= 60; ++n) {
        const PriceRecord r = PriceRecordAt(bytes, n), old = PriceRecordAt(before, n);
        EXPECT_EQ(r.Volume, n);
        EXPECT_EQ(r.Spare, "ABCD");
        // Records after the event, and record 20 with its close of 0, stay the same byte for byte;
        // a zero close also leaves open, high and low unscaled.
        if (n > 50 || n == 20) {
            EXPECT_EQ(bytes.substr((n - 1) * 50, 50), before.substr((n - 1) * 50, 50)) << n;
            continue;
        }
        EXPECT_EQ(r.Close, 0.9876f) << n;  // 0.8 x 1.2345, to 4 decimals
        EXPECT_EQ(r.Open, 0.9876f);
        // High 1.5 and low 1.0 scaled by 0.8 give 1.2 and 0.8.
        EXPECT_EQ(r.High, 1.2f);
        EXPECT_EQ(r.Low, 0.8f);
        if (n != 50) {
            // Earlier event records such as record 10 keep their own factor and description; only
            // record 50 receives the new ones.
            EXPECT_EQ(r.AdjFactor, old.AdjFactor);
            EXPECT_EQ(r.AdjDesc, old.AdjDesc);
        }
    }
    EXPECT_EQ(PriceRecordAt(bytes, 50).AdjFactor, 0.8f);
    EXPECT_EQ(PriceRecordAt(bytes, 50).AdjDesc, "bi1:4         ");
    EXPECT_EQ(PriceRecordAt(bytes, 10).AdjDesc, "ss2:1         ");
}

TEST(PriceAdjust, EventRecordCasesAndRefusals) {
    // An event record with close 0: no factor, not written; earlier records
    // rescaled all the same.
    std::string bytes = History(5);
    SetClose(bytes, 3, 0);
    // Record 3 keeps its open of 1.2345, so a zero close leaves the whole event record as it was.
    ASSERT_EQ(AdjustPriceBytes(bytes, {3, 0.5f, "ss2:1"}), AdjustOutcome::Done);
    EXPECT_EQ(PriceRecordAt(bytes, 3).AdjFactor, 0);
    EXPECT_EQ(PriceRecordAt(bytes, 3).Open, 1.2345f);
    // 0.5 x 1.2345 is 0.61725 before rounding to four decimals.
    EXPECT_EQ(PriceRecordAt(bytes, 2).Close, 0.6173f);  // the single 1.2345 lies above

    // A second adjustment on the same event record keeps the product of both
    // factors and both descriptions, cut to the field.
    bytes = History(5);
    ASSERT_EQ(AdjustPriceBytes(bytes, {4, 0.8f, "bi1:4"}), AdjustOutcome::Done);
    ASSERT_EQ(AdjustPriceBytes(bytes, {4, 0.857143f, "bi1:6"}), AdjustOutcome::Done);
    // 0.8 x 0.857143 is 0.6857144, which is stored to four decimals.
    EXPECT_EQ(PriceRecordAt(bytes, 4).AdjFactor, 0.6857f);
    EXPECT_EQ(PriceRecordAt(bytes, 4).AdjDesc, "bi1:4+bi1:6   ");
    ASSERT_EQ(AdjustPriceBytes(bytes, {4, 0.5f, "ci1:4 @ 0.75"}), AdjustOutcome::Done);
    // Descriptions are joined with a plus sign, and the result is cut to the 14-byte field.
    EXPECT_EQ(PriceRecordAt(bytes, 4).AdjDesc, "bi1:4+bi1:6+ci");

    const std::string kept = bytes;
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(AdjustPriceBytes(bytes, {2, bad, "x"}), AdjustOutcome::BadFactor);
    EXPECT_EQ(AdjustPriceBytes(bytes, {0, 0.5f, "x"}), AdjustOutcome::NoRecord);
    EXPECT_EQ(AdjustPriceBytes(bytes, {6, 0.5f, "x"}), AdjustOutcome::NoRecord);
    EXPECT_EQ(bytes, kept);
    // A product beyond the fixed-point range raises error 6 before anything
    // has changed, also for a removal.
    SetClose(bytes, 1, 1e15f);
    const std::string huge = bytes;
    // Record 1's close of 1e15 leaves the range, both when it is scaled by 2 and when record 4's
    // factor is divided out.
    EXPECT_THROW(AdjustPriceBytes(bytes, {4, 2.0f, "x"}), VbError);
    EXPECT_THROW(RemoveLatestAdjustmentBytes(bytes), VbError);
    EXPECT_EQ(bytes, huge);
}

TEST(PriceAdjust, FileRewriteIsAtomic) {
    test::TestContext tc;
    tc.UseDefaultFolders();
    const std::string path = tc.ctx.shell.ChtData + "BHP.WDT";
    const std::string old = History(30);
    tc.WriteFile(path, old);
    {
        // Where the folder can be made to refuse writes, the failed rewrite must leave the old
        // file as it was.
        test::RefusingFolder refusing(tc.Host(tc.ctx.shell.ChtData));
        if (refusing.active()) {
            EXPECT_THROW(AdjustPriceFile(tc.ctx.fs(), path, {20, 0.8f, "bi1:4"}), VbError);
            EXPECT_EQ(tc.ReadFile(path), old);
        }
    }
    {
        // A write cut short, as on a full disk, before the rename.
        test::FileSizeLimit limit(1000);
        EXPECT_THROW(AdjustPriceFile(tc.ctx.fs(), path, {20, 0.8f, "bi1:4"}), VbError);
    }
    EXPECT_EQ(tc.ReadFile(path), old);
    // With the limit lifted, the same adjustment succeeds and record 20 becomes 0.8 x 1.2345
    // rounded to 0.9876.
    EXPECT_EQ(AdjustPriceFile(tc.ctx.fs(), path, {20, 0.8f, "bi1:4"}), AdjustOutcome::Done);
    EXPECT_EQ(PriceRecordAt(tc.ReadFile(path), 20).Close, 0.9876f);
    // A missing file holds no record: nothing is created.
    EXPECT_EQ(AdjustPriceFile(tc.ctx.fs(), tc.ctx.shell.ChtData + "RIO.WDT", {1, 0.8f, "x"}),
              AdjustOutcome::NoRecord);
    EXPECT_FALSE(tc.Exists(tc.ctx.shell.ChtData + "RIO.WDT"));
}

TEST(PriceAdjust, PickerListsTheRecordsAroundTheDate) {
    struct Case {
        int count;
        std::string date;
        int found, first, lines;
    };
    // Dates run 19930301 + n - 1 for record n.
    for (const Case& c : {Case{100, "19930305", 5, 1, 25}, Case{100, "19930398", 98, 78, 23},
                          Case{100, "19930350", 50, 30, 41}, Case{10, "19930307", 7, 1, 10},
                          Case{100, "19930399x", 99, 79, 22},  // between two days: the earlier
                          Case{100, "19940101", 100, 80, 21},   // after the last
                          Case{100, "19930302", 2, 1, 22}, Case{100, "19930301", 0, 0, 0},
                          Case{100, "19920101", 0, 0, 0}, Case{1, "19930301", 0, 0, 0},
                          Case{0, "19930301", 0, 0, 0}}) {
        std::vector<PriceRecord> recs;
        for (int n = 1; n <= c.count; ++n) {
            PriceRecord r;
            r.Date = std::to_string(19930300 + n);
            r.Close = n == 5 ? 0.5f : 12.3456f;
            recs.push_back(r);
        }
        // A date on record 1 or before it finds nothing, and so does any history of one record or
        // none.
        const AdjustDatePick pick = FindAdjustDate(recs, c.date);
        EXPECT_EQ(pick.found, c.found) << c.count << " " << c.date;
        EXPECT_EQ(pick.first, c.first) << c.date;
        EXPECT_EQ(static_cast<int>(pick.lines.size()), c.lines) << c.date;
    }
    PriceRecord r;
    r.Date = "19931002";
    r.Close = 0.5f;
    // The date is rewritten as dd/mm/yyyy and the close is shown to two decimals with no leading
    // zero, so 0.5 prints as .50 and 1234.567 prints as 1234.57.
    EXPECT_EQ(AdjDateLine(r), "02/10/1993             .50");
    r.Close = 1234.567f;
    EXPECT_EQ(AdjDateLine(r), "02/10/1993             1234.57");

    AdjustDatePick pick;
    pick.foundDate = "19931001";
    pick.foundClose = 2;
    // The message quotes the text it was given, then the nearest earlier date in dd/mm/yyyy, then
    // that record's close to two decimals.
    EXPECT_EQ(NoClosePriceMessage("2/10/93", pick),
              "No close price on file for 2/10/93\n Nearest date prior is 01/10/1993\n"
              " Close price is 2.00");
}

TEST(PriceAdjust, RemovalUndoesTheLatestAdjustment) {
    std::string bytes = History(100);
    SetFactor(bytes, 1, 0.5f, "never found");
    ASSERT_EQ(AdjustPriceBytes(bytes, {30, 0.5f, "ss2:1"}), AdjustOutcome::Done);
    ASSERT_EQ(AdjustPriceBytes(bytes, {50, 0.8f, "bi1:4"}), AdjustOutcome::Done);
    SetClose(bytes, 40, 0);
    const std::string before = bytes;

    // The removal takes the event on record 50 and divides its factor out of records 1 to 50,
    // turning 0.9876 back into 1.2345. It clears that record's factor and description, and
    // moreLeft reports that record 30 still holds one.
    RemovalOutcome r = RemoveLatestAdjustmentBytes(bytes);
    EXPECT_TRUE(r.removed);
    EXPECT_TRUE(r.moreLeft);
    EXPECT_EQ(r.eventRecord, 50);
    EXPECT_EQ(PriceRecordAt(bytes, 50).Close, 1.2345f);  // 0.9876 x 1.25
    EXPECT_EQ(PriceRecordAt(bytes, 50).AdjFactor, 0);
    EXPECT_EQ(PriceRecordAt(bytes, 50).AdjDesc, std::string(14, ' '));
    // A zero close stays zero when a factor is divided out.
    EXPECT_EQ(PriceRecordAt(bytes, 40).Close, 0);
    EXPECT_EQ(PriceRecordAt(bytes, 30).AdjDesc, "ss2:1         ");
    // Records from 51 onward are untouched.
    EXPECT_EQ(bytes.substr(50 * 50), before.substr(50 * 50));
    EXPECT_EQ(PriceRecordAt(bytes, 10).Volume, 10);
    EXPECT_EQ(PriceRecordAt(bytes, 10).Spare, "ABCD");

    r = RemoveLatestAdjustmentBytes(bytes);
    EXPECT_EQ(r.eventRecord, 30);
    EXPECT_FALSE(r.moreLeft);
    // Halving 1.2345 had stored 0.6173, so doubling it back gives 1.2346.
    EXPECT_EQ(PriceRecordAt(bytes, 30).Close, 1.2346f);  // within rounding
    // The factor on record 1 is never found.
    EXPECT_FALSE(RemoveLatestAdjustmentBytes(bytes).removed);
    EXPECT_EQ(PriceRecordAt(bytes, 1).AdjFactor, 0.5f);
}

}  // namespace
}  // namespace vorn
