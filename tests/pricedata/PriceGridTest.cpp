// The price grid's column rules: cell texts, records from rows, edits,
// remembered widths and the view after loading.
#include <gtest/gtest.h>

#include "pricedata/PriceGrid.h"
#include "support/Errors.h"

namespace vorn {
namespace {

// Checks the price grid's column helpers without a window. A record goes out to nine cell texts
// and comes back through RecordFromRow, an edit is judged by its column alone, widths travel as
// one comma-separated string, and the first view depends only on the row count. Sample holds a
// fraction below one, a negative, a close too wide for plain form, an eight-digit volume and a
// zero factor, so one record meets each number format.
PriceRecord Sample() {
    PriceRecord r;
    r.Date = "20240105";
    r.Open = 1.25f;
    r.High = 0.5f;
    r.Low = -2;
    r.Close = 12345678;
    r.Volume = 12345678;
    r.AdjFactor = 0;
    r.AdjDesc = "BONUS 1:2     ";
    return r;
}

TEST(PriceGrid, CellTextsOfARecord) {
    PriceRecord r = Sample();
    r.Date = " 2024010 ";
    PriceRow row;
    // The item number 7 becomes the first cell and the date loses its surrounding spaces. Numbers
    // other than negatives get a leading space, and 0.5 drops its leading zero. The float close
    // 12345678 prints with seven digits as 1.234568E+07, while the integer volume prints whole,
    // and the description keeps its trailing spaces.
    FillPriceRow(r, 7, row);
    EXPECT_EQ(row, (PriceRow{"7", "2024010", " 1.25", " .5", "-2", " 1.234568E+07", " 12345678",
                             " 0", "BONUS 1:2     "}));
}

TEST(PriceGrid, RecordsFromRowTexts) {
    struct Case {
        PriceRow row;
        std::string date, desc;
        float open, close;
        std::int32_t volume;
    };
    // The first case shows the round trip is not exact: the close comes back as 12345680 from its
    // seven-digit text. The others cut or pad dates to 8 characters and descriptions to 14. They
    // read 12abc as its leading 12 and x or empty as 0, and they round volumes 2.5 and 3.5 to 2
    // and 4.
    const Case cases[] = {
        // as loaded: the same record back
        {{"1", "20240105", " 1.25", " .5", "-2", " 1.234568E+07", " 12345678", " 0",
          "BONUS 1:2     "},
         "20240105",
         "BONUS 1:2     ",
         1.25f,
         12345680,
         12345678},
        // typed texts: cut or padded, leading numbers, halves to even
        {{"", "31/12/2004", "12abc", "", "", "x", "2.5", "", "ABCDEFGHIJKLMNOPQRST"},
         "31/12/20",
         "ABCDEFGHIJKLMN",
         12,
         0,
         2},
        {{"", "", "", "", "", "", "3.5", "", ""}, "        ", std::string(14, ' '), 0, 0, 4},
    };
    for (const Case& c : cases) {
        const PriceRecord r = RecordFromRow(c.row);
        EXPECT_EQ(r.Date, c.date);
        EXPECT_EQ(r.AdjDesc, c.desc);
        EXPECT_EQ(r.Open, c.open);
        EXPECT_EQ(r.Close, c.close);
        EXPECT_EQ(r.Volume, c.volume);
        EXPECT_EQ(r.Spare, "    ");
    }
    // 2147483648 is one past the largest 32-bit integer, so the volume overflows. Resetting it to
    // 1 leaves only the open 1E39, beyond the float range, to overflow.
    PriceRow big{"", "", "", "", "", "", "2147483648", "", ""};
    EXPECT_EQ(test::ErrorOf([&] { RecordFromRow(big); }), err::Overflow);
    big[6] = "1";
    big[2] = "1E39";
    EXPECT_EQ(test::ErrorOf([&] { RecordFromRow(big); }), err::Overflow);
}

TEST(PriceGrid, EditRulesByColumn) {
    struct Case {
        int col;
        const char* text;
        EditVerdict verdict;
        const char* message;
    };
    // Unlike RecordFromRow, the numeric columns refuse empty text and a trailing non-number such
    // as 12abc, though surrounding spaces pass. Column 1 is refused, and column 8 is refused with
    // the edit abandoned, while the date and description columns take any text.
    const Case cases[] = {
        {1, "5", EditVerdict::Refuse, "Cannot edit this column"},
        {8, "1.5", EditVerdict::RefuseAndAbandon, "Cannot edit this column"},
        {2, "31/12/2004", EditVerdict::Accept, ""},
        {6, "abc", EditVerdict::Refuse, "Data must be numeric"},
        {6, "12.5", EditVerdict::Accept, ""},
        {3, "", EditVerdict::Refuse, "Data must be numeric"},
        {7, " 1500 ", EditVerdict::Accept, ""},
        {7, "12abc", EditVerdict::Refuse, "Data must be numeric"},
        {9, "anything at all", EditVerdict::Accept, ""},
    };
    for (const Case& c : cases) {
        const EditCheck e = CheckCellEdit(c.col, c.text);
        EXPECT_EQ(e.verdict, c.verdict) << c.col << " " << c.text;
        EXPECT_EQ(e.message, c.message) << c.col << " " << c.text;
    }
}

TEST(PriceGrid, RememberedColumnWidths) {
    const StoredColumnWidths none = ParseColumnWidths("  ");
    EXPECT_TRUE(none.allDefault);
    EXPECT_EQ(none.width[8], 900);

    // Empty, zero, negative, non-numeric and 99999 entries leave their column unset, as does the
    // missing ninth entry; 1000.5 still counts.
    const StoredColumnWidths some = ParseColumnWidths("1200,,800,0,-5,abc,99999,1000.5");
    EXPECT_FALSE(some.allDefault);
    EXPECT_EQ(some.set,
              (std::array<bool, 9>{true, false, true, false, false, false, false, true, false}));
    EXPECT_EQ(some.width[0], 1200);
    EXPECT_EQ(some.width[2], 800);
    EXPECT_EQ(some.width[7], 1000);  // whole, halves to even

    EXPECT_EQ(FormatColumnWidths({900, 900, 900, 900, 900, 900, 900, 900, 900}),
              "900,900,900,900,900,900,900,900,900");
    // 1200.4 is written as 1200, so stored widths are whole numbers.
    EXPECT_EQ(FormatColumnWidths({1200.4, 900, 800, 0, 1, 2, 3, 4, 5}), "1200,900,800,0,1,2,3,4,5");
}

TEST(PriceGrid, ViewAfterLoading) {
    // With 31 rows the view starts at row 13 with the last row active. With 30 rows the top stays
    // at 0 and the first row is active, and a single row is active too.
    EXPECT_EQ(ViewAfterLoad(31).topRow, 13);
    EXPECT_EQ(ViewAfterLoad(31).activeRow, 31);
    EXPECT_EQ(ViewAfterLoad(30).topRow, 0);
    EXPECT_EQ(ViewAfterLoad(30).activeRow, 1);
    EXPECT_EQ(ViewAfterLoad(1).activeRow, 1);
}

}  // namespace
}  // namespace vorn
