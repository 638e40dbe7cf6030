/*
 * Checks the generated sample market against the files it writes. The fixture writes one market in
 * its constructor and keeps the returned summary, which the tests compare with the name, price and
 * chart list files read back. The tests cover several things: the same options give identical
 * bytes and another seed changes the name file; the name file holds 30 sorted, uniquely coded
 * records split over record types; price files keep weekday dates in rising order with consistent
 * prices; chart lists point at name records; and out-of-range options throw invalid_argument.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "datafiles/ChartLists.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Dates.h"
#include "platform/Text.h"
#include "sample/SampleMarket.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

using sample::SampleOptions;
using sample::WriteSampleMarket;

// 30 securities over 260 days with seed 7 unless one is given; because the end date falls on a
// Sunday, the last trading date expected later is 20240628.
SampleOptions Small(std::uint64_t seed = 7) {
    SampleOptions o;
    o.securities = 30;
    o.days = 260;
    o.seed = seed;
    o.endDate = "20240630";  // a Sunday: the last day is Friday 28 June
    return o;
}

class SampleMarketTest : public ::testing::Test {
protected:
    SampleMarketTest() {
        tc.UseDefaultFolders();
        market = WriteSampleMarket(tc.ctx.fs(), folder, Small());
    }
    // Reads one code's price file from the fixture's folder.
    std::vector<PriceRecord> Prices(const std::string& code) {
        return ReadPriceFile(tc.ctx.fs(), PriceFilePath(folder, code));
    }
    test::TestContext tc;
    const std::string folder = "C:\\vornwin\\data\\";
    sample::SampleMarket market;
};

TEST_F(SampleMarketTest, SameArgumentsGiveTheSameBytes) {
    // Folders are made before writing into them; seed 8 must give a different name file.
    tc.ctx.fs().MakeFolder("C:\\again");
    tc.ctx.fs().MakeFolder("C:\\other");
    WriteSampleMarket(tc.ctx.fs(), "C:\\again\\", Small());
    WriteSampleMarket(tc.ctx.fs(), "C:\\other\\", Small(8));
    const auto files = tc.ctx.fs().ListFiles(folder + "*.*");
    EXPECT_EQ(files, tc.ctx.fs().ListFiles("C:\\again\\*.*"));
    for (const auto& f : files)
        EXPECT_EQ(tc.ReadFile(folder + f), tc.ReadFile("C:\\again\\" + f)) << f;
    EXPECT_NE(tc.ReadFile(folder + "Names.dat"), tc.ReadFile("C:\\other\\Names.dat"));
}

// The counts 1 + 1 + 1 + 27 add up to the 30 securities.
TEST_F(SampleMarketTest, NameFileHoldsEveryKindWithRealisticCodes) {
    const auto names = ReadNameFile(tc.ctx.fs(), NameFilePath(folder));
    ASSERT_EQ(names.size(), 30u);
    std::set<std::string> codes;
    std::map<int, int> types;
    for (const auto& n : names) {
        const std::string code = Trim(n.Code);
        EXPECT_TRUE(codes.insert(code).second) << code;
        EXPECT_TRUE(code.size() == 3 || code.size() == 6) << code;
        for (char ch : code) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(ch))) << code;
        ++types[n.RecType];
        EXPECT_TRUE(tc.ctx.fs().FileExists(PriceFilePath(folder, code))) << code;
        // Six-letter codes are the warrants: category 84 and W as the fourth letter, three of them
        // in all.
        if (code.size() == 6) {
            EXPECT_EQ(n.Category, 84) << code;
            EXPECT_EQ(code[3], 'W');
        }
    }
    EXPECT_EQ(types[5], 1);
    EXPECT_EQ(types[3], 1);
    EXPECT_EQ(types[2], 1);
    EXPECT_EQ(types[4], 27);
    EXPECT_EQ(market.warrantCodes.size(), 3u);
    // Sorted by code, and the record numbers the summary gives are the file's.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1].Code, names[i].Code);
    // recNo counts from 1, so record 1 is names[0].
    for (const auto& s : market.securities) EXPECT_EQ(Trim(names[s.recNo - 1].Code), s.code);
}

TEST_F(SampleMarketTest, PriceFilesFollowTheRules) {
    ASSERT_EQ(market.dates.size(), 260u);
    EXPECT_EQ(market.dates.back(), "20240628");
    int adjusted = 0, zeroRecords = 0;
    for (const auto& s : market.securities) {
        const auto recs = Prices(s.code);
        ASSERT_EQ(static_cast<int>(recs.size()), s.records) << s.code;
        EXPECT_EQ(recs.front().Date, s.firstDate);
        EXPECT_EQ(recs.back().Date, s.lastDate);
        for (size_t i = 0; i < recs.size(); ++i) {
            const auto& r = recs[i];
            const int wd = WeekdayOf(r.Date);
            // Only weekday numbers 2 to 6 are accepted as trading days.
            EXPECT_TRUE(wd >= 2 && wd <= 6) << r.Date;
            if (i > 0) {
                EXPECT_LT(recs[i - 1].Date, r.Date);
            }
            EXPECT_EQ(r.Spare, "    ");
            // Across the whole market, exactly one record carries an adjustment factor; it belongs
            // to adjustedCode and has a description.
            if (r.AdjFactor != 0) {
                ++adjusted;
                EXPECT_EQ(s.code, market.adjustedCode);
                EXPECT_NE(Trim(r.AdjDesc), "");
            }
            // Type 4 records with any zero price are counted (3 expected) and skipped before the
            // range checks.
            if (s.recType == 4 && (r.Open == 0 || r.High == 0 || r.Low == 0 || r.Close == 0)) {
                ++zeroRecords;
                continue;
            }
            if (s.recType == 4 || s.recType == 5) {
                // For example, open 1.00 and close 1.10 need low at most 1.00 and high at least
                // 1.10.
                EXPECT_LE(r.Low, std::min(r.Open, r.Close)) << s.code << " " << r.Date;
                EXPECT_GE(r.High, std::max(r.Open, r.Close)) << s.code << " " << r.Date;
                EXPECT_GT(r.Volume, 0);
            }
            // Type 2 records carry a close only.
            if (s.recType == 2) {
                EXPECT_GT(r.Close, 0);
                EXPECT_EQ(r.Open, 0);
                EXPECT_EQ(r.Volume, 0);
            }
        }
    }
    EXPECT_EQ(adjusted, 1);
    EXPECT_EQ(zeroRecords, 3);

    // The advance/decline series keeps its rule on every record.
    const auto ad = Prices(market.advanceDeclineCode);
    // Every close after the first follows from the previous close and the current record; the
    // first record is not checked.
    for (size_t i = 1; i < ad.size(); ++i) {
        EXPECT_EQ(ad[i].Close, AdvanceDeclineClose(ad[i - 1].Close, ad[i]));
        EXPECT_EQ(ad[i].Open, 0);
    }
    // The stopped security ended months before the others.
    const auto* stopped = market.Find(market.stoppedCode);
    ASSERT_NE(stopped, nullptr);
    // The stopped security's last date is more than 90 day serials before the market's last date.
    EXPECT_LT(DaySerialOf(stopped->lastDate), DaySerialOf(market.dates.back()) - 90);
}

TEST_F(SampleMarketTest, ChartListsPointAtTheirCodes) {
    const auto names = ReadNameFile(tc.ctx.fs(), NameFilePath(folder));
    // Lists 0 and 1 are each non-empty and sorted by code, and each entry's one-based NameRecNo
    // points at a name with the same padded code.
    for (int list : {0, 1}) {
        const auto entries = ReadChartList(tc.ctx.fs(), folder + ChartListFileName(list));
        ASSERT_FALSE(entries.empty());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(names[entries[i].NameRecNo - 1].Code, entries[i].Code);
            if (i > 0) {
                EXPECT_LT(entries[i - 1].Code, entries[i].Code);
            }
        }
    }
    EXPECT_EQ(ReadChartList(tc.ctx.fs(), folder + ChartListFileName(0)).size(), 10u);
}

TEST(SampleMarketOptions, OutOfRangeIsRefused) {
    test::TestContext tc;
    tc.UseDefaultFolders();
    SampleOptions o = Small();
    // Both 7 securities and a single day are refused.
    o.securities = 7;
    EXPECT_THROW(WriteSampleMarket(tc.ctx.fs(), "C:\\vornwin\\data\\", o), std::invalid_argument);
    o = Small();
    o.days = 1;
    EXPECT_THROW(WriteSampleMarket(tc.ctx.fs(), "C:\\vornwin\\data\\", o), std::invalid_argument);
}

}  // namespace
}  // namespace vorn
