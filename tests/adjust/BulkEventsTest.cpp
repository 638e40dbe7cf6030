// The price events of the maintenance list as values: item dates, factors and
// descriptions, the event record, and price corrections.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "adjust/BulkEvents.h"
#include "datafiles/MainFile.h"
#include "support/RecordBytes.h"

namespace vorn {
namespace {

using test::PriceDay;
using test::PriceRecordAt;

// Builds a price file from a list of dates. Each day's prices are p, p + 1, p - 0.5 and p, with
// volume 1000, and p starts at 1 and rises by 1 per date. So the third date has open 3, high 4,
// low 2.5 and close 3, which lets a test tell the records apart. The comma operator appends the
// day and then raises p, both in one loop step.
std::string Days(std::initializer_list<const char*> dates) {
    std::string b;
    float p = 1;
    for (const char* d : dates) b += PriceDay(d, p, p + 1, p - 0.5f, p, 1000), p += 1;
    return b;
}

// Builds main-file records of kMainFileRecordLength bytes filled with 'x'. The code is padded or
// cut to six characters at offset 22. The four bytes at offset 54 take the price code and volume
// code as given, so " 2-1" stores price code " 2" and volume code "-1".
std::string MainFile(std::initializer_list<std::pair<const char*, const char*>> recs) {
    std::string bytes;
    for (const auto& [code, powers] : recs) {
        std::string r(kMainFileRecordLength, 'x');
        r.replace(22, 6, (std::string(code) + "      ").substr(0, 6));
        r.replace(54, 4, powers);  // price code, volume code
        bytes += r;
    }
    return bytes;
}

// Two-digit years split with 2026 passed: 29 reads as 2029 and 30 as 1930. Surrounding blanks and
// a lower-case month are accepted. A leap day in a non-leap year, day 00 or 32, a one-digit day, a
// four-digit year, an unknown month, a non-digit and empty text all give nullopt.
TEST(ItemDate, StrictDayMonthYear) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"05MAR04", "20040305"}, {" 05mar04 ", "20040305"}, {"31DEC99", "19991231"},
        {"29FEB04", "20040229"}, {"01JAN29", "20290101"},   {"01JAN30", "19300101"},
        {"29FEB03", std::nullopt}, {"32JAN04", std::nullopt}, {"00JAN04", std::nullopt},
        {"5MAR04", std::nullopt},  {"05MAR2004", std::nullopt}, {"05XXX04", std::nullopt},
        {"0AMAR04", std::nullopt}, {"05MAR0-", std::nullopt}, {"", std::nullopt}};
    // Streaming the text into the failure message names the case that failed, since the loop hides
    // which entry it was.
    for (const auto& [text, want] : cases) EXPECT_EQ(ItemDate(text, 2026), want) << text;
}

// The factor is b / (a + b) in ticks of 1/10000, rounded. For example, 1 and 3 give 3 / 4 = 7500,
// 1 and 2 give 6667, and -9 and 10 give 10 / 1 = 100000 with desc "ss". Leading-number parsing
// reads "1.5x" as 1.5, so 3 / 4.5 gives 6667. A zero or empty term, or a sum of 0 (-4 and 4), is
// ZeroTerms. A negative result (-11 and 10 gives -10) or one too small to hold (1E300) is
// NoFactor.
TEST(RatioEventTerms, FactorsDescriptionsAndRefusals) {
    struct Case {
        const char *a, *b;
        std::optional<std::int64_t> ticks;
        const char* desc;
        TermsRefusal why;
    };
    const Case cases[] = {
        {"1", "3", 7500, "bi", TermsRefusal::None},
        {"1", "2", 6667, "bi", TermsRefusal::None},  // the stored float is 0.6667
        {"-9", "10", 100000, "ss", TermsRefusal::None},
        {"1", "1", 5000, "bi", TermsRefusal::None},  // an SP of 1 and 1 halves the prices
        {"1.5x", " 3", 6667, "bi", TermsRefusal::None},
        {"2", "0", std::nullopt, "", TermsRefusal::ZeroTerms},
        {"", "4", std::nullopt, "", TermsRefusal::ZeroTerms},
        {"-4", "4", std::nullopt, "", TermsRefusal::ZeroTerms},
        {"-11", "10", std::nullopt, "", TermsRefusal::NoFactor},  // a negative factor
        {"1E300", "1", std::nullopt, "", TermsRefusal::NoFactor},  // beyond the fixed point
    };
    for (const Case& c : cases) {
        // Reset before each call so that a success case checks None, not a refusal left over from
        // the case before.
        TermsRefusal why = TermsRefusal::None;
        const auto t = RatioEventTerms(c.a, c.b, &why);
        EXPECT_EQ(why, c.why) << c.a << " " << c.b;
        // ASSERT stops this case before t is dereferenced when only one side has a value.
        ASSERT_EQ(t.has_value(), c.ticks.has_value()) << c.a << " " << c.b;
        if (!t) continue;
        EXPECT_EQ(t->factor.Ticks(), *c.ticks);
        EXPECT_EQ(t->desc, c.desc);
    }
    // Called without the refusal pointer. The stored float is the single nearest 0.6667, not 2/3.
    EXPECT_EQ(RatioEventTerms("1", "2")->factor.ToFloat(), 0.6667f);
}

TEST(DividendEventTerms, FactorAndDescription) {
    // The amount is in cents, against a close of 5.0: 25 cents gives 1 - 0.25 / 5 = 0.95, or 9500
    // ticks. The description drops a leading zero and trailing zeros of the dollar amount, as
    // ".25", "1.5" and "1" show.
    const auto d = DividendEventTerms("25", 5.0f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->factor.Ticks(), 9500);
    EXPECT_EQ(d->desc, "dv.25");
    EXPECT_EQ(DividendEventTerms("150", 5.0f)->desc, "dv1.5");
    EXPECT_EQ(DividendEventTerms("100", 5.0f)->desc, "dv1");
    TermsRefusal why;
    EXPECT_FALSE(DividendEventTerms("25", 0.0f, &why));
    EXPECT_EQ(why, TermsRefusal::ZeroTerms);
    EXPECT_FALSE(DividendEventTerms("", 5.0f, &why));
    EXPECT_EQ(why, TermsRefusal::ZeroTerms);
    // 500 cents equals the close, so the factor would be 0.
    EXPECT_FALSE(DividendEventTerms("500", 5.0f, &why));  // the whole close: no factor
    EXPECT_EQ(why, TermsRefusal::NoFactor);
}

// Returns the 1-based number of the last record dated strictly before the date, or 0 when fewer
// than two records come before it. With records on the 1st, 2nd, 3rd, 5th and 8th, a date of the
// 5th gives 3 and the 6th gives 4. Bytes past the last whole record are ignored.
TEST(EventRecordOf, LastRecordBeforeTheDate) {
    const std::string b = Days({"20040301", "20040302", "20040303", "20040305", "20040308"});
    EXPECT_EQ(EventRecordOf(b, "20040305"), 3);  // the day itself: the record before it
    EXPECT_EQ(EventRecordOf(b, "20040306"), 4);  // a weekend: the last record before
    EXPECT_EQ(EventRecordOf(b, "20050101"), 5);
    EXPECT_EQ(EventRecordOf(b, "20040302"), 0);  // only one record before it
    EXPECT_EQ(EventRecordOf(b, "20040301"), 0);
    EXPECT_EQ(EventRecordOf("", "20040301"), 0);
    EXPECT_EQ(EventRecordOf(b + "partial", "20050101"), 5);
}

// The code must match a whole '+'-separated part of the description, with trailing blanks ignored.
// So "bi1:4" does not count as "bi".
TEST(EventAlreadyMarked, AnyPartOfTheDescription) {
    EXPECT_TRUE(EventAlreadyMarked("bi            ", "bi"));
    EXPECT_TRUE(EventAlreadyMarked("dv.25+bi", "bi"));
    EXPECT_FALSE(EventAlreadyMarked("bi1:4", "bi"));
    EXPECT_FALSE(EventAlreadyMarked("              ", "bi"));
}

TEST(PriceCorrection, TagsScalesAndRefusals) {
    // A tag's value runs to the next tag. Tags match in any case and any order. A tag that is
    // missing, empty or not wholly a number reads 0.
    const char* all = "O:125H:130L:120C:128V:50000";
    const std::pair<const char*, double> tags[] = {
        {"O:", 125}, {"H:", 130}, {"L:", 120}, {"C:", 128}, {"V:", 50000}};
    for (const auto& [tag, v] : tags) EXPECT_EQ(ReadPriceTag(all, tag), v) << tag;
    EXPECT_EQ(ReadPriceTag("c:1.5h:2", "C:"), 1.5);  // any case, any order
    EXPECT_EQ(ReadPriceTag("C:12xH:2", "C:"), 0);    // not wholly a number
    EXPECT_EQ(ReadPriceTag("C:128", "O:"), 0);
    EXPECT_EQ(ReadPriceTag("O::", "O:"), 0);

    // With these scales, "C:128" reads 1.28 under SUM, 12.8 under IDX (where volume 5 becomes
    // 5000) and 128 under OVS. A scale whose first field is 1 leaves 128 as it is. Tags that are
    // not given stay 0.
    CorrectionScale equities{3, "SUM", 1, 1}, idx{3, "IDX", 1, 1000}, ovs{3, "OVS", 1, 1};
    auto c = ReadPriceCorrection("C:128", equities);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->close, 1.28f);
    EXPECT_EQ(c->open, 0.0f);
    c = ReadPriceCorrection("C:128V:5", idx);
    EXPECT_EQ(c->close, 12.8f);
    EXPECT_EQ(c->volume, 5000);
    EXPECT_EQ(ReadPriceCorrection("C:128", ovs)->close, 128.0f);
    EXPECT_EQ(ReadPriceCorrection("C:128", CorrectionScale{1, "IDX"})->close, 128.0f);
    EXPECT_FALSE(ReadPriceCorrection("128", equities));          // no colon
    EXPECT_FALSE(ReadPriceCorrection("O:0C:-1", equities));      // nothing above 0
}

TEST(PriceCorrection, OverseasMultipliers) {
    // Trailing partial bytes are ignored and the code lookup ignores case. AAA's codes 2 and -1
    // give 10^2 = 100 and 10^-1 = 0.1.
    const std::string main = MainFile({{"AAA", " 2-1"}, {"BBB", " 9 9"}}) + "partial";
    auto m = OverseasMultipliersOf(main, "aaa");
    EXPECT_EQ(m.price, 100.0f);
    EXPECT_EQ(m.volume, 0.1f);
    m = OverseasMultipliersOf(main, "BBB");  // codes outside -4 to 4
    EXPECT_EQ(m.price, 0.01f);
    EXPECT_EQ(m.volume, 1.0f);
    m = OverseasMultipliersOf(main, "CCC");  // not held: nothing is corrected
    EXPECT_EQ(m.price, 0.0f);
    EXPECT_EQ(m.volume, 0.0f);
    // An empty main file gives the same 0.01 and 1 as out-of-range codes. A code missing from a
    // non-empty file gives 0 and 0.
    m = OverseasMultipliersOf("", "CCC");  // an empty main file
    EXPECT_EQ(m.price, 0.01f);
    EXPECT_EQ(m.volume, 1.0f);
    // Prices are multiplied by the price multiplier and volume by the volume multiplier, so a
    // close of 128 becomes 1.28 and the volume stays 50000.
    const PriceCorrection s = Scaled({125, 130, 120, 128, 50000}, {0.01f, 1});
    EXPECT_EQ(s.close, 128 * 0.01f);
    EXPECT_EQ(s.volume, 50000);
}

TEST(PriceCorrection, ChangesOnlyTheValuesGivenOnTheDay) {
    const std::string before = Days({"20040301", "20040302", "20040303"});
    std::string b = before;
    // Fields passed as 0 keep their old values. Only the record dated on the day itself changes,
    // not the record before it.
    ASSERT_TRUE(ApplyPriceCorrectionBytes(b, "20040302", {0, 0, 0, 1.28f, 0}));
    const PriceRecord r = PriceRecordAt(b, 2), old = PriceRecordAt(before, 2);
    EXPECT_EQ(r.Close, 1.28f);
    EXPECT_EQ(r.Open, old.Open);
    EXPECT_EQ(r.Volume, old.Volume);
    // Records are 50 bytes, so record 2 spans bytes 50 to 99. Everything before and after it must
    // stay byte for byte.
    EXPECT_EQ(b.substr(0, 50), before.substr(0, 50));
    EXPECT_EQ(b.substr(100), before.substr(100));

    b = before;
    ASSERT_TRUE(ApplyPriceCorrectionBytes(b, "20040303", {125, 130, 120, 128, 50000}));
    const PriceRecord all = PriceRecordAt(b, 3);
    EXPECT_EQ(all.Open, 125.0f);
    EXPECT_EQ(all.High, 130.0f);
    EXPECT_EQ(all.Low, 120.0f);
    EXPECT_EQ(all.Close, 128.0f);
    EXPECT_EQ(all.Volume, 50000);

    b = before;
    EXPECT_FALSE(ApplyPriceCorrectionBytes(b, "20040304", {0, 0, 0, 1, 0}));  // not in the file
    std::string one = Days({"20040302"});
    // A file of a single record is refused even though its date matches.
    EXPECT_FALSE(ApplyPriceCorrectionBytes(one, "20040302", {0, 0, 0, 1, 0}));  // one record
    EXPECT_EQ(b, before);
}

}  // namespace
}  // namespace vorn
