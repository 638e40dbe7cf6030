/*
 * Tests the fundamentals helpers. These parse and format the hidden-column list, build price and
 * yield cell texts, and give sort orders for the yield, code and class columns. They also write
 * scan list Z from a list of codes, look up industry classes by three-character code, copy Other
 * Details into the name file in one rewrite, and build a details row's texts. The fixture points
 * the data at default folders and the download system folder at a fixed path. It writes name files
 * from records with padded fields, so each test can read back what a helper wrote.
 */
#include "details/Fundamentals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "details/StockDetails.h"
#include "platform/Text.h"
#include "support/Faults.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct FundamentalsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string sys = "C:\\derbo\\System\\";
    FundamentalsTest() {
        t.UseDefaultFolders();
        ctx.shell.DataService = 1;
        ctx.shell.DownloadSystemFolder = sys;
    }
    std::string Names() { return NameFilePath(ctx.shell.ChtData); }
    // Codes are padded to 6, classes to 3 and Details to 15 as "old", so a test can see which
    // Details a transfer replaced.
    void WriteNames(const std::vector<std::pair<std::string, std::string>>& codesAndClasses) {
        std::vector<NameRecord> recs;
        for (const auto& [code, cls] : codesAndClasses) {
            NameRecord r;
            r.Code = PadField(code, 6);
            r.IndClass = PadField(cls, 3);
            r.Details = PadField("old", 15);
            recs.push_back(r);
        }
        RewriteNameFile(ctx.fs(), Names(), recs);
    }
    // One price record per close, all on the same date.
    void WritePrices(const std::string& code, std::vector<float> closes) {
        std::vector<PriceRecord> recs;
        for (float c : closes) {
            PriceRecord r;
            r.Date = "20240102";
            r.Close = c;
            recs.push_back(r);
        }
        RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), recs);
    }
};

TEST_F(FundamentalsTest, HiddenColumnsAreReadAndStoredAsTheTableKeepsThem) {
    // Only 3 survives: column 1 is never a hidden column, 40 is beyond the 33 columns, and the
    // trailing comma adds nothing.
    EXPECT_EQ(ParseHiddenColumns(" 1, 3, 40,", 33), std::vector<int>{3});
    EXPECT_EQ(ParseHiddenColumns("   ", 33), std::vector<int>{});
    // The vector has 34 entries so that indices 1 to 33 match column numbers; index 0 is unused.
    std::vector<bool> hidden(34, false);
    EXPECT_EQ(FormatHiddenColumns(hidden, 33), "");
    hidden[4] = hidden[7] = true;
    // Each hidden column is written as a blank, its number and a comma; column 33, the last, is
    // written without the comma.
    EXPECT_EQ(FormatHiddenColumns(hidden, 33), " 4, 7,");
    hidden[33] = true;
    EXPECT_EQ(FormatHiddenColumns(hidden, 33), " 4, 7, 33");
    hidden[1] = true;  // column 1 is never listed
    EXPECT_EQ(FormatHiddenColumns(hidden, 33), " 4, 7, 33");
}

TEST_F(FundamentalsTest, PriceAndYieldCells) {
    // The yield is the dividend over the close as a percent, with one decimal and at least three
    // integer digits. 0.05 / 2.5 is 2%, shown "002.0"; 0.05 / 0.125 is 40%, shown "040.0"; 12.5 /
    // 1.25 is "1000.0". The price gets a third decimal only when needed. No dividend empties only
    // the yield, and a zero close empties both.
    const struct {
        const char* dividend;
        float close;
        const char* price;
        const char* yield;
    } cases[] = {
        {"0.05", 2.5f, "2.50", "002.0"},
        {"0.05", 0.125f, "0.125", "040.0"},
        {"", 2.5f, "2.50", ""},
        {"0.05", 0, "", ""},
        {"12.5", 1.25f, "1.25", "1000.0"},
    };
    for (const auto& c : cases) {
        const PriceYield cells = PriceYieldCells(c.dividend, c.close);
        EXPECT_EQ(cells.price, c.price) << c.dividend << " " << c.close;
        EXPECT_EQ(cells.yield, c.yield) << c.dividend << " " << c.close;
    }
}

TEST_F(FundamentalsTest, YieldSortsByValueWithEmptyCellsLast) {
    const std::vector<std::string> codes = {"AAA", "BBB", "CCC", "DDD", "EEE"};
    const std::vector<std::string> yields = {"040.0", "", "1000.0", "002.0", "040.0"};
    // The yields go from highest to lowest: 1000 at index 2, the two 40s at indices 0 then 4, 2 at
    // index 3, and the empty cell last at index 1.
    EXPECT_EQ(YieldOrder(yields, codes), (std::vector<int>{2, 0, 4, 3, 1}));
    EXPECT_EQ(CodeOrder({"CCC", "AAA", "BBB"}), (std::vector<int>{1, 2, 0}));
    // "011" comes first and the blank class last. Between the two "120"s, index 0 ("1,000") comes
    // before index 3 ("999").
    EXPECT_EQ(ClassOrder({"120", "", "011", "120"}, {"1,000", "5", "7", "999"}),
              (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(FundamentalsTest, ScanListTakesTheCodesInTheNameFile) {
    WriteNames({{"AAA", ""}, {"BBB", ""}, {"CCC", ""}});
    // The count is 3: AAA, CCC after trimming and AAA again. QQQ, which has no name record, and
    // the empty code are dropped. Each entry keeps its 1-based name record number.
    EXPECT_EQ(WriteScanListOfCodes(ctx.fs(), ctx.shell.ChtData, {"AAA", "QQQ", " CCC ", "", "AAA"}),
              3);
    const auto list = ReadChartList(ctx.fs(), ChartListPath(ctx, kScanListIndex));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Code, "AAA   ");
    EXPECT_EQ(list[0].NameRecNo, 1);
    EXPECT_EQ(list[1].Code, "CCC   ");
    EXPECT_EQ(list[1].NameRecNo, 3);
    EXPECT_EQ(list[2].NameRecNo, 1);

    // No name records: list Z is emptied all the same.
    RewriteNameFile(ctx.fs(), Names(), {});
    // With no name records the count is 0, yet the list is still rewritten as empty.
    EXPECT_EQ(WriteScanListOfCodes(ctx.fs(), ctx.shell.ChtData, {"AAA"}), 0);
    EXPECT_TRUE(ReadChartList(ctx.fs(), ChartListPath(ctx, kScanListIndex)).empty());
}

TEST_F(FundamentalsTest, ClassesComeFromThreeCharacterCodes) {
    // BHPO has four characters and gives no class. ANZ appears twice, and the record with the
    // blank class does not win over the one with 810.
    WriteNames({{"BHP", "12"}, {"BHPO", "999"}, {"ANZ", ""}, {"ANZ", "810"}, {"NAB", "810"}});
    const ClassTable table = ThreeCharacterClasses(ctx.fs(), ctx.shell.ChtData);
    EXPECT_EQ(ClassCellFor(table, "BHP"), "012");
    // The lookup uses the first three characters, so "BHPXYZ" finds BHP's class.
    EXPECT_EQ(ClassCellFor(table, "BHPXYZ"), "012");  // a warrant takes its share's class
    EXPECT_EQ(ClassCellFor(table, "ANZ"), "810");
    EXPECT_EQ(ClassCellFor(table, "QQQ"), "");
}

TEST_F(FundamentalsTest, TransferWritesOtherDetailsInOneRewrite) {
    WriteNames({{"AAA", ""}, {"BBB", ""}, {"AAA", ""}, {"CCC", ""}});
    const std::string before = t.ReadFile(Names());
    int changed = 0;
    {
        // FlushCounter counts flushes while it is in scope; the transfer must make at least one.
        test::FlushCounter flushes;
        changed = TransferToOtherDetails(
            ctx.fs(), ctx.shell.ChtData,
            {{"AAA", "1,234,567,890,123,456"}, {"BBB", ""}, {"CCC", "ORD"}, {"ZZZ", "x"}});
        EXPECT_GT(flushes.count(), 0);
    }
    // Both AAA records change, as does CCC. BBB's empty value and the absent ZZZ change nothing.
    // The file as it was before the transfer is kept as names.bak.
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(t.ReadFile(ctx.shell.ChtData + "names.bak"), before);
    const auto names = ReadNameFile(ctx.fs(), Names());
    ASSERT_EQ(names.size(), 4u);
    // Commas are dropped and the value is cut to the 15-character field: 18 digits leave
    // "123456789012345".
    EXPECT_EQ(names[0].Details, "123456789012345");
    EXPECT_EQ(names[1].Details, PadField("old", 15));  // an empty value overwrites nothing
    EXPECT_EQ(names[2].Details, "123456789012345");
    EXPECT_EQ(names[3].Details, PadField("ORD", 15));
    EXPECT_EQ(names[3].Code, "CCC   ");  // records keep their places
    EXPECT_EQ(TransferMessage(3), "The Other Details of 3 records of the Name file were updated.");
}

TEST_F(FundamentalsTest, DetailsRowsShowTheirValues) {
    const SecurityDetailsRecord rec =
        DecodeDetailsRecord(EncodeDetailsRecord("BHP", "BHP LTD,ORD,,,,,,,1234567"));
    // row[0] is the code and row[i] is the (i)th comma-separated field, shown as column i+1. So
    // the ninth field, "1234567", is formatted as column 10 with separators, and columns past the
    // data stay empty.
    const auto row = DetailsRowTexts(rec, 12);
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[0], "BHP");
    EXPECT_EQ(row[1], "BHP LTD");
    EXPECT_EQ(row[9], "1,234,567");
    EXPECT_EQ(row[11], "");
}

}  // namespace
}  // namespace vorn
