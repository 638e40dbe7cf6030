// Reading a price file for the grid and saving the grid back, checked on the
// file's bytes.
#include <gtest/gtest.h>

#include "datafiles/PriceFile.h"
#include "pricedata/PriceGridFile.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

// ReadRow counts rows from 1, so row n reads rows[n - 1].
struct Rows : IPriceRows {
    std::vector<PriceRow> rows;
    int RowCount() const override { return static_cast<int>(rows.size()); }
    void ReadRow(int row, PriceRow& out) const override { out = rows[size_t(row - 1)]; }
};

// All four prices equal the close.
PriceRecord Day(const std::string& date, float close, std::int32_t volume) {
    PriceRecord r;
    r.Date = date;
    r.Open = r.High = r.Low = r.Close = close;
    r.Volume = volume;
    return r;
}

// The grid columns are row number, date, open, high, low, close, volume, factor and description.
// The second row's date and description are longer than their fields, so the save shows how they
// are cut.
struct GridFile : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string path = "C:\\vornwin\\data\\ABC.WDT";
    const std::string backup = "C:\\vornwin\\data\\Temp.WRK";
    Rows grid;

    GridFile() {
        t.UseDefaultFolders();
        RewritePriceFile(ctx.fs(), path, {Day("20240102", 1.5f, 100), Day("20240103", 2, 200)});
        grid.rows = {
            {"1", "20240102", " 1.5", " 1.5", " 1.5", " 1.5", "2.5", " 0", "              "},
            {"2", "31/12/2004", "2", "2", "2", "12.5", "3.5", " 0", "A DESCRIPTION TOO LONG"},
        };
    }
    // Record n counts from 1; for example, Record(bytes, 2) is bytes 50 to 99.
    std::string Record(const std::string& bytes, int n) const {
        return bytes.substr(size_t(n - 1) * kPriceRecordLength, kPriceRecordLength);
    }
};

// ReadGridRecords sets PriceCount to the number read. An empty file gives false with no records
// and a count of 0, and a missing file is reported without being created.
TEST_F(GridFile, ReadsTheWholeFileOrSaysWhyNot) {
    std::vector<PriceRecord> recs;
    EXPECT_TRUE(ReadGridRecords(ctx, path, recs));
    EXPECT_EQ(recs.size(), 2u);
    EXPECT_EQ(ctx.data.PriceCount, 2);

    t.WriteFile(path, "");
    EXPECT_FALSE(ReadGridRecords(ctx, path, recs));
    EXPECT_TRUE(recs.empty());
    EXPECT_EQ(ctx.data.PriceCount, 0);
    ctx.fs().Remove(path);
    EXPECT_FALSE(ReadGridRecords(ctx, path, recs));
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].text, "No data on file for " + path);
    EXPECT_EQ(t.messages.shown[1].text, path + " NOT FOUND");
    for (const auto& m : t.messages.shown) EXPECT_EQ(m.title, "Data File");
    EXPECT_FALSE(t.Exists(path));
    EXPECT_FALSE(t.busy.busy);
}

// Save copies the old file to Temp.WRK before writing and keeps that copy. Volumes 2.5 and 3.5 are
// stored as 2 and 4, so halves go to the even number.
TEST_F(GridFile, SaveWritesTheRowsAfterABackupCopy) {
    const std::string before = t.ReadFile(path);
    ASSERT_TRUE(SaveGridRecords(ctx, path, grid));
    EXPECT_EQ(t.ReadFile(backup), before);  // kept after the save

    const std::string bytes = t.ReadFile(path);
    ASSERT_EQ(bytes.size(), 100u);
    std::vector<PriceRecord> recs = ReadPriceFile(ctx.fs(), path);
    EXPECT_EQ(recs[0].Volume, 2);
    EXPECT_EQ(recs[1].Volume, 4);
    // The date column is stored as its first 8 characters, "31/12/20", not converted to
    // year-month-day.
    EXPECT_EQ(recs[1].Date, "31/12/20");
    EXPECT_EQ(recs[1].Close, 12.5f);
    EXPECT_EQ(Record(bytes, 2).substr(0, 8), "31/12/20");
    EXPECT_EQ(Record(bytes, 2).substr(32), "A DESCRIPTION     ");  // 14 characters, spare blank

    EXPECT_EQ(t.taskBox.caption, "SAVE DATA FILE ");
    EXPECT_EQ(t.taskBox.labels[1], "SAVING - WAIT");
    EXPECT_EQ(t.taskBox.max, 2);
    // The task box is stepped once per row, and its maximum is the row count, 2; it is hidden
    // again afterwards.
    EXPECT_EQ(t.taskBox.values, (std::vector<int>{1, 2}));
    EXPECT_FALSE(t.taskBox.shown);
    EXPECT_FALSE(t.busy.busy);
    EXPECT_TRUE(t.messages.shown.empty());
}

// One blank row makes one 50-byte record with a blank date and 24 zero bytes for the number
// fields.
TEST_F(GridFile, SaveOfTheEmptyRowOfAnEmptyFile) {
    t.WriteFile(path, "");
    Rows empty;
    empty.rows.resize(1);
    ASSERT_TRUE(SaveGridRecords(ctx, path, empty));
    const std::string bytes = t.ReadFile(path);
    ASSERT_EQ(bytes.size(), 50u);
    EXPECT_EQ(bytes.substr(0, 8), "        ");
    EXPECT_EQ(bytes.substr(8, 24), std::string(24, '\0'));
    EXPECT_EQ(t.taskBox.max, 2);  // a range of one row runs to 2
}

// With no file to copy, the save stops with "53 Cannot continue" and creates nothing. In a folder
// that refuses files, it stops with "70 Cannot continue" and the file keeps its bytes.
TEST_F(GridFile, BackupCopyRefusedWritesNothing) {
    ctx.fs().Remove(path);
    EXPECT_FALSE(SaveGridRecords(ctx, path, grid));
    EXPECT_EQ(t.messages.Texts(), std::vector<std::string>{"53 Cannot continue"});
    EXPECT_FALSE(t.Exists(path));
    EXPECT_FALSE(t.taskBox.shown);

    RewritePriceFile(ctx.fs(), path, {Day("20240102", 1.5f, 100)});
    const std::string before = t.ReadFile(path);
    test::RefusingFolder refusing(t.Host("C:\\vornwin\\data"));
    if (!refusing.active()) GTEST_SKIP() << "the folder cannot be made to refuse files here";
    EXPECT_FALSE(SaveGridRecords(ctx, path, grid));
    EXPECT_EQ(t.messages.Texts().back(), "70 Cannot continue");
    EXPECT_EQ(t.ReadFile(path), before);
}

TEST_F(GridFile, FailedWriteLeavesTheFileAsItWas) {
    const std::string before = t.ReadFile(path);
    // 2147483648 is one above the largest 32-bit signed value, so the whole save is refused before
    // the file changes.
    grid.rows[1][6] = "2147483648";  // beyond 32 bits
    EXPECT_FALSE(SaveGridRecords(ctx, path, grid));
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].text, "Unable to save data");
    EXPECT_EQ(t.messages.shown[0].title, "Saving Data");
    EXPECT_EQ(t.ReadFile(path), before);
    EXPECT_FALSE(t.taskBox.shown);

    // A disk that fills up part way.
    grid.rows[1][6] = "1";
    // Four rows need 200 bytes, but the limit stops writing at 150. The save fails and the file
    // still reads as it did before.
    grid.rows.resize(4, grid.rows[0]);
    {
        test::FileSizeLimit limit(150);
        EXPECT_FALSE(SaveGridRecords(ctx, path, grid));
    }
    EXPECT_EQ(t.messages.Texts().back(), "Unable to save data");
    EXPECT_EQ(t.ReadFile(path), before);
}

}  // namespace
}  // namespace vorn
