/*
 * Exercises the security-details lookup against files written into a test context: a header naming
 * sixteen columns, an encoded details file of three records, a letter index, an industry-class
 * file and a name file. Each lookup returns one label/value row per header column, then a "Last
 * Price" row taken from the code's price file and a "Yield %" row computed from the dividend
 * column and that price. Name and class lines come from the name file. The price and yield
 * formatters and the four-number layout file, read and written, are checked separately.
 */
#include "details/StockDetails.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Text.h"
#include "support/TestContext.h"

namespace vorn {
namespace {

struct StockDetailsTest : ::testing::Test {
    test::TestContext t;
    Context& ctx = t.ctx;
    const std::string sys = "C:\\derbo\\System\\";
    DetailLabels labels;
    StockDetailsTest() {
        t.UseDefaultFolders();
        // The data service and the download system folder decide where the details files are
        // looked for.
        ctx.shell.DataService = 1;
        ctx.shell.DownloadSystemFolder = sys;
        // Sixteen columns: the dividend is column 15.
        std::string header = " 16\r\nCode\r\n";
        // After "Code", the labels "Label 2" to "Label 16" follow the count line of 16.
        for (int c = 2; c <= 16; ++c) header += "Label " + std::to_string(c) + "\r\n";
        t.WriteFile(sys + kDetailsHeaderName, header);
        // BHP's fields map in order to the labels after Code: "BHP LTD" to Label 2, 1234567 (the
        // ninth field) to Label 10, and .0435 (the fourteenth) to Label 15.
        t.WriteFile(sys + kDetailsFileName,
                    EncodeDetailsRecord("ANZ", "ANZ BANK") +
                        EncodeDetailsRecord("BHP", "BHP LTD,ORD,,,,,,,1234567,,,,,.0435") +
                        EncodeDetailsRecord("BOQ", "BANK OF QLD"));
        t.WriteFile(sys + kDetailsIndexName, "A,1\r\nB,2\r\n");
        // Class code 120 is looked up here to build BHP's class line.
        t.WriteFile(ctx.shell.System + "IndClass.dat", "120,Banks\r\n");
        NameRecord r;
        // The code and name are padded to their name-file widths, six and 35.
        r.Code = "BHP   ";
        r.Name = PadField("BHP BILLITON", 35);
        r.IndClass = "120";
        RewriteNameFile(ctx.fs(), NameFilePath(ctx.shell.ChtData), {r});
        labels = ReadDetailLabels(ctx.fs(), sys);
    }
    void WritePrices(const std::string& code, std::vector<float> closes) {
        std::vector<PriceRecord> recs;
        for (float c : closes) {
            PriceRecord p;
            p.Close = c;
            recs.push_back(p);
        }
        RewritePriceFile(ctx.fs(), PriceFilePath(ctx.shell.ChtData, code), recs);
    }
    std::string Value(const StockDetailsView& v, const std::string& label) {
        for (const auto& [l, value] : v.rows)
            if (l == label) return value;
        return "<none>";
    }
};

TEST_F(StockDetailsTest, TypedCodeIsSoughtInCapitalsWithPriceAndYield) {
    // There are two records, and the expected last price of 1.00 shows that the last close is
    // used.
    WritePrices("BHP", {9.0f, 1.0f});
    const StockDetailsView v = LookUpStockDetails(ctx.fs(), ctx.shell, labels, "  bhp ");
    EXPECT_EQ(v.code, "BHP");
    ASSERT_TRUE(v.found);
    // 18 rows: the 16 header columns, then Last Price and Yield %.
    ASSERT_EQ(v.rows.size(), 18u);
    EXPECT_EQ(v.rows[0], std::make_pair(std::string("Code"), std::string("BHP")));
    EXPECT_EQ(Value(v, "Label 2"), "BHP LTD");
    // 1234567 is shown with thousands separators.
    EXPECT_EQ(Value(v, "Label 10"), "1,234,567");
    // The last value keeps the blanks that fill the field.
    EXPECT_EQ(Trim(Value(v, "Label 15")), ".0435");
    EXPECT_EQ(Value(v, "Label 16"), "");
    EXPECT_EQ(v.rows[16].first, "Last Price");
    EXPECT_EQ(v.rows[16].second, "1.00");
    EXPECT_EQ(v.rows[17].first, "Yield %");
    // Yield traced: .0435 / 1.00 * 100 = 4.35, shown with two decimals and " %".
    EXPECT_EQ(v.rows[17].second, "4.35 %");
    EXPECT_EQ(v.lastClose, 1.0f);
    EXPECT_EQ(v.nameLine, "BHP BILLITON");
    // The class line is the class code, four blanks, then the class name from IndClass.dat.
    EXPECT_EQ(v.classLine, "120    Banks");
}

TEST_F(StockDetailsTest, MissingCodesAndEmptyBoxes) {
    // In its group's index entry but not in the file, and no index entry at all.
    for (const char* code : {"BXX", "ZZZ", "BHPBHPX"}) {
        const StockDetailsView v = LookUpStockDetails(ctx.fs(), ctx.shell, labels, code);
        ASSERT_EQ(v.rows.size(), 1u) << code;
        // Each miss gives one row whose label is "NO DATA FOR " followed by the code, with empty
        // name and class lines.
        EXPECT_EQ(v.rows[0].first, std::string("NO DATA FOR ") + code);
        EXPECT_EQ(v.nameLine, "");
        EXPECT_EQ(v.classLine, "");
    }
    // An all-blank entry sets keepList, leaves the name line empty and gives the class line
    // "unknown" after four blanks.
    const StockDetailsView empty = LookUpStockDetails(ctx.fs(), ctx.shell, labels, "   ");
    EXPECT_TRUE(empty.keepList);
    EXPECT_EQ(empty.nameLine, "");
    EXPECT_EQ(empty.classLine, "    unknown");

    // An index entry with record 0: an empty list, the name file still read.
    t.WriteFile(sys + kDetailsIndexName, "B,0\r\n");
    const StockDetailsView zero = LookUpStockDetails(ctx.fs(), ctx.shell, labels, "BHP");
    // Record 0 clears keepList and gives no rows, unlike the blank entry above.
    EXPECT_FALSE(zero.keepList);
    EXPECT_TRUE(zero.rows.empty());
    EXPECT_EQ(zero.nameLine, "BHP BILLITON");
}

TEST_F(StockDetailsTest, LastPriceAndYieldTexts) {
    // 12.3456 shows three decimals. Values below one, and zero, show two decimals with no leading
    // zero.
    EXPECT_EQ(LastPriceText(12.3456f), "12.346");
    EXPECT_EQ(LastPriceText(0.5f), ".50");
    EXPECT_EQ(LastPriceText(0), ".00");
    // A yield needs both a dividend text and a nonzero price; if either is missing, the text is
    // empty.
    EXPECT_EQ(YieldText(".0435", 1), "4.35 %");
    EXPECT_EQ(YieldText("", 1), "");
    EXPECT_EQ(YieldText(".0435", 0), "");

    // No price file: .00 and no yield; a code that cannot be a file name likewise.
    const StockDetailsView v = LookUpStockDetails(ctx.fs(), ctx.shell, labels, "BHP");
    EXPECT_EQ(Value(v, "Last Price"), ".00");
    EXPECT_EQ(Value(v, "Yield %"), "");
    // A code holding "..\\" gives a close of 0.
    EXPECT_EQ(LastCloseOf(ctx.fs(), ctx.shell.ChtData, "..\\BHP"), 0.0f);
}

TEST_F(StockDetailsTest, LayoutFileNeedsFourNumbersOtherThanZero) {
    // Four lines parse into the four fields in file order.
    EXPECT_EQ(ParseDetailsLayout("4000\r\n6000\r\n1500\r\n2400\r\n"),
              (DetailsLayout{4000, 6000, 1500, 2400}));
    // Three lines, a zero, a word or an empty text each give no layout.
    for (const char* bad : {"4000\r\n6000\r\n1500\r\n", "4000\r\n0\r\n1500\r\n2400\r\n",
                            "4000\r\nwide\r\n1500\r\n2400\r\n", ""})
        EXPECT_FALSE(ParseDetailsLayout(bad).has_value()) << bad;
    // 2400.5 is written as 2400, so every line holds a whole number.
    WriteDetailsLayout(ctx.fs(), ctx.shell.DownloadSystemFolder, {4000, 6000, 1500, 2400.5});
    EXPECT_EQ(t.ReadFile(sys + kLayoutFileName), "4000\r\n6000\r\n1500\r\n2400\r\n");
    EXPECT_EQ(ReadDetailsLayout(ctx.fs(), ctx.shell.DownloadSystemFolder),
              (DetailsLayout{4000, 6000, 1500, 2400}));
}

}  // namespace
}  // namespace vorn
