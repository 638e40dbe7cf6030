// The load's wide loops against its plain ones, bit for bit, over random
// price files with damaged records among the sound ones.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chart/BarLoops.h"
#include "datafiles/RecordIO.h"
#include "datafiles/Records.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

namespace vorn {
namespace {

using barloops::Extremes;
using barloops::PeriodStop;
using barloops::VolumeStats;

// A price file of n records: trading days with gaps now and then, prices
// around a walk, and now and then a price that is 0, -0, negative, no finite
// number or a denormal; a volume that is 0, negative or near the 32-bit
// limit; an adjustment factor of any bits; a date that is blank, no day, or
// out of order.
std::string RandomRecords(std::mt19937& rng, int n) {
    // pick draws 0 to 999 evenly, so a test such as pick(rng) < 150 holds with odds of 150 in
    // 1000; the thresholds below read as chances per thousand.
    std::uniform_int_distribution<int> pick(0, 999);
    // Each record's close is the last one times a factor in [0.95, 1.05), so a sound walk stays
    // positive and close to where it started.
    std::uniform_real_distribution<float> step(-0.05f, 0.05f);
    // 1000 values split into eight groups of 125 under % 8, so each of the eight damaged values is
    // equally likely.
    auto oddPrice = [&](float sound) -> float {
        switch (pick(rng) % 8) {
            case 0: return 0.0f;
            case 1: return -0.0f;
            case 2: return -sound;
            case 3: return std::numeric_limits<float>::infinity();
            case 4: return std::numeric_limits<float>::quiet_NaN();
            case 5: return std::bit_cast<float>(0xff800001u);  // a negative NaN
            case 6: return std::numeric_limits<float>::denorm_min();
            default: return 200000.0f;  // above a low's start value
        }
    };
    // How damaged the file is: a few files mostly.
    const int oddPer1000 = pick(rng) < 200 ? 300 + pick(rng) % 600 : 1 + pick(rng) % 60;
    // Bad dates and huge volumes are each switched on for about 30% of files, independently of
    // each other.
    const bool badDates = pick(rng) < 300, hugeVolumes = pick(rng) < 300;
    // The buffer starts as spaces, so any byte the loop below does not write stays a space.
    std::string bytes(static_cast<size_t>(n) * kPriceRecordLength, ' ');
    // The walk starts 0 to 999 whole weeks after its base day.
    std::int32_t day = DaySerial(1990, 1, 1) + pick(rng) * 7;
    // The starting close lies between 1.0 and 100.9, in steps of 0.1.
    float close = 1.0f + static_cast<float>(pick(rng)) / 10.0f;
    for (int i = 0; i < n; ++i) {
        char* p = bytes.data() + static_cast<size_t>(i) * kPriceRecordLength;
        // Usually the next calendar day; with odds of 15% a gap of up to 11 more days.
        day += 1 + (pick(rng) < 150 ? pick(rng) % 12 : 0);
        // The next record steps on from this lowered day, so a date can repeat an earlier one.
        if (pick(rng) < 10) day -= pick(rng) % 9;  // out of order
        std::string date = YmdOf(day);
        // Only in files with bad dates, and then only for about 2 records in 1000.
        if (badDates && pick(rng) < 2) {
            static const char* const kOdd[] = {"        ", "20230230", "1999-1-1", "00000000",
                                               "20231301", "0099010\xff", "19000229", "20000229",
                                               "00990101", "01000101", "20240229", "2023 101"};
            // The table has 12 entries, which % 12 indexes one to one.
            date = kOdd[pick(rng) % 12];
        }
        close *= 1.0f + step(rng);
        // Open, high and low are fixed fractions of the close: a close of 10 gives 9.9, 10.2, 9.7
        // and 10.
        float prices[4] = {close * 0.99f, close * 1.02f, close * 0.97f, close};
        for (float& price : prices)
            if (pick(rng) < oddPer1000) price = oddPrice(price);
        // Separately from the damage above, a whole record can be zeroed, as a day with no prices.
        if (pick(rng) < oddPer1000) prices[0] = prices[1] = prices[2] = prices[3] = 0;
        // Sound volumes are multiples of 1000 up to 999000.
        std::int32_t volume = pick(rng) * 1000;
        if (pick(rng) < oddPer1000) volume = pick(rng) % 2 == 0 ? 0 : -volume;
        // int32 min cannot be negated within 32 bits; max and 1 << 30 push period sums past the
        // limit.
        if (hugeVolumes && pick(rng) < 3) {
            const std::int32_t huge[] = {std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min(), 1 << 30};
            volume = huge[pick(rng) % 3];
        }
        // In about 2% of records the factor takes raw bits, one choice being a random 32-bit word;
        // it is copied as bits, not converted from a float.
        std::uint32_t factor = 0;
        if (pick(rng) < 20) {
            const std::uint32_t odd[] = {0x3f000000u, 0x80000000u, 1u, 0x00010000u,
                                         static_cast<std::uint32_t>(rng())};
            factor = odd[pick(rng) % 5];
        }
        // Exactly eight characters are copied, the width of every kOdd entry.
        std::memcpy(p + pricefield::Date, date.data(), 8);
        // The four prices sit 4 bytes apart from pricefield::Open, in the order open, high, low,
        // close.
        for (int f = 0; f < 4; ++f) std::memcpy(p + pricefield::Open + 4 * f, &prices[f], 4);
        std::memcpy(p + pricefield::Volume, &volume, 4);
        std::memcpy(p + pricefield::AdjFactor, &factor, 4);
    }
    return bytes;
}

// The bars' fields, bit for bit (the padding is not compared).
void ExpectSameBars(const std::vector<Bar>& plain, const std::vector<Bar>& wide, int count,
                    const std::string& where) {
    for (int k = 0; k < count; ++k) {
        const Bar& a = plain[static_cast<size_t>(k)];
        const Bar& b = wide[static_cast<size_t>(k)];
        // Comparing bit patterns rather than with float == makes a NaN equal to the same NaN, and
        // keeps 0 and -0 apart, so a change in sign or payload is caught.
        const bool same = a.Date.chars == b.Date.chars &&
                          std::bit_cast<std::uint32_t>(a.Open) == std::bit_cast<std::uint32_t>(b.Open) &&
                          std::bit_cast<std::uint32_t>(a.High) == std::bit_cast<std::uint32_t>(b.High) &&
                          std::bit_cast<std::uint32_t>(a.Low) == std::bit_cast<std::uint32_t>(b.Low) &&
                          std::bit_cast<std::uint32_t>(a.Close) == std::bit_cast<std::uint32_t>(b.Close) &&
                          a.Volume == b.Volume && a.AdjRecord == b.AdjRecord;
        // ASSERT ends only this helper at the first differing bar; the calling test goes on to its
        // next check.
        ASSERT_TRUE(same) << where << " bar " << k;
    }
}

TEST(BarLoops, WideLoopsGiveThePlainLoopsBarsBitForBit) {
    if (!barloops::WideLoopsRun()) GTEST_SKIP() << "no 256-bit vectors on this processor";
    // A fixed seed makes a failing series number reproducible.
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> length(1, 3000);
    for (int series = 0; series < 150; ++series) {
        // The first 40 series take every length from 1 to 40, so every short remainder is met; the
        // rest have random lengths.
        const int n = series < 40 ? series + 1 : length(rng);
        const std::string bytes = RandomRecords(rng, n);
        // first runs through 1 to 7 as series advances.
        const auto first = static_cast<std::int16_t>(1 + series % 7);
        // Every record type from 0 to 6 is run over the same bytes.
        for (std::int16_t recType = 0; recType <= 6; ++recType) {
            const std::string where = "series " + std::to_string(series) + " (" +
                                      std::to_string(n) + " records), type " +
                                      std::to_string(recType);
            // Daily.
            std::vector<Bar> plain(static_cast<size_t>(n)), wide(static_cast<size_t>(n));
            Extremes ep, ew;
            VolumeStats sp, sw;
            barloops::LoadDaysPlain(bytes.data(), n, first, recType, plain.data(), ep, sp);
            barloops::LoadDaysWide(bytes.data(), n, first, recType, wide.data(), ew, sw);
            ExpectSameBars(plain, wide, n, where + " daily");
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ep.high), std::bit_cast<std::uint32_t>(ew.high)) << where;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ep.low), std::bit_cast<std::uint32_t>(ew.low)) << where;
            EXPECT_EQ(sp.sum, sw.sum) << where;
            EXPECT_EQ(sp.count, sw.count) << where;
            EXPECT_EQ(sp.min, sw.min) << where;
            EXPECT_EQ(sp.max, sw.max) << where;

            // Monthly (a volume beyond 32 bits fails).
            PeriodStop stopPlain, stopWide;
            // A throw is stored as the negated error number, so one ASSERT_EQ checks both
            // outcomes: the same bar count, or a failure with the same error.
            int gotPlain = 0, gotWide = 0;
            // Both arrays start empty again, so bars left over from the daily pass cannot hide a
            // bar that one loop left unwritten.
            plain.assign(static_cast<size_t>(n), Bar());
            wide.assign(static_cast<size_t>(n), Bar());
            try {
                gotPlain = barloops::LoadPeriodsPlain(true, bytes.data(), n, first, recType,
                                                      plain.data(), stopPlain);
            } catch (const VbError& e) {
                gotPlain = -e.number();
            }
            try {
                gotWide = barloops::LoadMonthsWide(bytes.data(), n, first, recType, wide.data(),
                                                   stopWide);
            } catch (const VbError& e) {
                gotWide = -e.number();
            }
            ASSERT_EQ(gotPlain, gotWide) << where << " monthly";
            if (gotPlain < 0) {
                EXPECT_EQ(stopPlain.record, stopWide.record) << where;
                // ASSERT here because stop.bars sets how many bars the comparison below reads.
                ASSERT_EQ(stopPlain.bars, stopWide.bars) << where;
            }
            // After a failure only the bars written before the stop are compared.
            ExpectSameBars(plain, wide, gotPlain < 0 ? stopPlain.bars : gotPlain, where + " monthly");
        }
    }
}


// A month of many records: the wide loop gathers a period's volumes in
// 32-bit lanes and widens them every 64 blocks. Volumes near the 32-bit
// limit take the month's sum beyond it, and the wide loop fails where the
// plain one does; small ones give the same bar.
TEST(BarLoops, WideMonthOfManyRecordsAsThePlainLoop) {
    if (!barloops::WideLoopsRun()) GTEST_SKIP() << "no 256-bit vectors on this processor";
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        int n;
        std::int32_t volume;  // of every record; of every other record the negated
        bool alternate;
    };
    // Worked sums: 600 × kMax and 513 × (kMax / 8) = 137707388415 go past 32 bits; alternating
    // cases rise and fall back to 0; 3000 × -kMax falls far below; 513 is one more than 64 × 8.
    const Case cases[] = {{600, 1000, false},   {3000, 1000, false},   {600, kMax, false},
                          {3000, kMax, false},  {3000, kMax, true},    {5000, kMax / 2, true},
                          {3000, -kMax, false}, {513, kMax / 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << " records of volume " << c.volume);
        // One record more than c.n: the last one, dated in February, ends the January period.
        std::string bytes(static_cast<size_t>(c.n + 1) * kPriceRecordLength, ' ');
        for (int i = 0; i <= c.n; ++i) {
            char* p = bytes.data() + static_cast<size_t>(i) * kPriceRecordLength;
            // Every record in January 2023 (the day digits do not matter),
            // the last in February.
            const std::string date = i < c.n ? "202301" + std::to_string(10 + i % 20) : "20230201";
            // Only the open changes from record to record; high 9, low 0.5 and close 2 are the
            // same in every record.
            const float prices[4] = {1.0f + static_cast<float>(i % 7), 9.0f, 0.5f, 2.0f};
            const std::int32_t volume = c.alternate && i % 2 ? -c.volume : c.volume;
            const std::int32_t factor = 0;
            std::memcpy(p + pricefield::Date, date.data(), 8);
            for (int f = 0; f < 4; ++f) std::memcpy(p + pricefield::Open + 4 * f, &prices[f], 4);
            std::memcpy(p + pricefield::Volume, &volume, 4);
            std::memcpy(p + pricefield::AdjFactor, &factor, 4);
        }
        const int n = c.n + 1;
        std::vector<Bar> plain(static_cast<size_t>(n)), wide(static_cast<size_t>(n));
        PeriodStop stopPlain, stopWide;
        int gotPlain = 0, gotWide = 0;
        try {
            gotPlain =
                barloops::LoadPeriodsPlain(true, bytes.data(), n, 1, 4, plain.data(), stopPlain);
        } catch (const VbError& e) {
            gotPlain = -e.number();
        }
        try {
            gotWide = barloops::LoadMonthsWide(bytes.data(), n, 1, 4, wide.data(), stopWide);
        } catch (const VbError& e) {
            gotWide = -e.number();
        }
        ASSERT_EQ(gotPlain, gotWide);
        if (gotPlain < 0) {
            EXPECT_EQ(stopPlain.record, stopWide.record);
            ASSERT_EQ(stopPlain.bars, stopWide.bars);
        }
        ExpectSameBars(plain, wide, gotPlain < 0 ? stopPlain.bars : gotPlain, "month");
    }
}

// A weekly or monthly series' extremes and volume statistics are those of
// its bars, taken one by one in order.
TEST(BarLoops, PeriodExtremesAndVolumesAreThoseOfTheBars) {
    // A seed different from the first test's gives other series.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> length(1, 3000);
    int checked = 0;
    for (int series = 0; series < 60; ++series) {
        const int n = length(rng);
        const std::string bytes = RandomRecords(rng, n);
        for (const Period period : {Period::Weekly, Period::Monthly}) {
            // All n records with record type 4 and volume wanted; n is at most 3000, so the int16
            // cast cannot overflow.
            const LoadRequest request{1, static_cast<std::int16_t>(n), period, 4, true};
            BarSeries got;
            PriceRecord last;
            try {
                LoadPriceData(request, bytes, n, got, last);
            } catch (const VbError&) {
                continue;  // a failed load keeps no statistics
            }
            // These starting values match those the series reports when nothing is counted: a load
            // with no volume shows VolMin 100000000.
            float high = -100000, low = 100000;
            std::int64_t sum = 0;
            std::int32_t count = 0, vmin = 100000000, vmax = 0;
            // BarCount is the last index, not a count, so the loop includes it: a BarCount of 1
            // means two bars.
            for (int k = 0; k <= got.BarCount; ++k) {
                const Bar& b = got.Bars[static_cast<size_t>(k)];
                if (b.High > high) high = b.High;
                // Zero lows are skipped, as for a period with no non-zero high or low.
                if (b.Low != 0 && b.Low < low) low = b.Low;
                // Zero volumes are not counted; negative ones are.
                if (b.Volume != 0) {
                    ++count;
                    sum += b.Volume;
                    vmin = std::min(vmin, b.Volume);
                    vmax = std::max(vmax, b.Volume);
                }
            }
            const std::string where = "series " + std::to_string(series) +
                                      (period == Period::Weekly ? " weekly" : " monthly");
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.PriceHigh), std::bit_cast<std::uint32_t>(high)) << where;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(got.PriceLow), std::bit_cast<std::uint32_t>(low)) << where;
            // When all volumes are equal the series reports a minimum of 1 (see the all-equal
            // case), so that case and the case with no volume are left out.
            if (count > 0 && vmin != vmax) {
                EXPECT_EQ(got.VolMin, vmin) << where;
                EXPECT_EQ(got.VolMax, vmax) << where;
                // CLng rounds the mean: a sum of 5 over 2 bars gives 2.
                EXPECT_EQ(got.VolAvg, CLng(static_cast<double>(sum) / count)) << where;
            }
            ++checked;
        }
    }
    // Damaged files can make loads fail; at least 41 of the 120 loads must succeed, so the test
    // cannot pass with nothing checked.
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace vorn
