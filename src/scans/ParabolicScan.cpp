/*
 * Turns the parabolic window's boxes into criteria, stores them as ten fields and reads them back,
 * and runs the scan. For each share that passes the filters, a stop-and-reverse computation over
 * its last 101 records labels the final three records. BreakOf then turns those labels into a
 * break in the direction asked. The run is RunListScan with this file's test, and
 * ParabolicScanLook gives the columns, messages and print layout for the hits.
 */
#include "scans/ParabolicScan.h"

#include <algorithm>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "scans/ChartScanCriteria.h"
#include "scans/ChartScanRun.h"

namespace vorn {

namespace {

// The records asked of each price file; the seed starts at most 100 records before the last.
constexpr std::int32_t kSeedRecords = 101;

// A stop update, worked out in double precision and stored as a single.
float Toward(float stop, float factor, float price) {
    return static_cast<float>(static_cast<double>(stop) +
                              static_cast<double>(factor) * (static_cast<double>(price) - stop));
}

}  // namespace

// A failed check returns at once, so later boxes are neither checked nor copied into the criteria.
Scan3Check CheckScan3Selections(const Scan3Selections& s) {
    Scan3Check r;
    Scan3Criteria& c = r.criteria;
    if (s.priceRange &&
        !r.TakePriceRange(s.minPrice, s.maxPrice, c.PriceRangeOn, c.MinPrice, c.MaxPrice))
        return r;
    if (s.category) {
        const double v = IsNumeric(s.categoryNo) ? TryCDbl(s.categoryNo).value_or(-1) : -1;
        // Categories are whole numbers: a fraction matches none.
        if (!(v >= 0 && v < 100))
            return r.Refuse("Invalid Category", "Category Selected", Scan3Box::CategoryNo);
        c.CategoryOn = true;
        // A fraction such as 12.5 passes the range test, so the filter is turned on with -1 as its
        // number.
        c.CategoryNo = v == static_cast<std::int16_t>(v) ? static_cast<std::int16_t>(v) : -1;
    }
    if (s.indClass && !r.TakeClassId(s.indClassId, c.ClassOn, c.ClassId)) return r;
    if (!s.up && !s.down)
        return r.Refuse("Either Look for break UP  or Look for break DOWN need to be selected",
                        "Break Parabolic", Scan3Box::None);
    c.Direction = s.up && s.down ? BreakDirection::Both
                  : s.up         ? BreakDirection::Up
                                 : BreakDirection::Down;
    c.SkipWarrants = s.skipWarrants;
    return r;
}

namespace {

using S3 = Scan3Selections;
// The order of these entries is the order of the ten stored fields, so formatting and reading back
// both depend on it; price entries get the price number format.
const StoredBox<S3> kScan3Boxes[] = {
    {.check = &S3::priceRange},
    {.text = &S3::minPrice, .price = true},
    {.text = &S3::maxPrice, .price = true},
    {.check = &S3::category},
    {.text = &S3::categoryNo},
    {.check = &S3::indClass},
    {.text = &S3::indClassId},
    {.check = &S3::up},
    {.check = &S3::down},
    {.check = &S3::skipWarrants},
};

}  // namespace

std::string FormatScan3Other(const Scan3Selections& s) {
    return FormatStoredBoxes<S3>(s, kScan3Boxes);
}

void ApplyScan3Other(std::string_view stored, Scan3Selections& s) {
    ApplyStoredBoxes<S3>(stored, s, kScan3Boxes);
}

float NextAccelFactor(float factor) {
    return factor < 0.18f ? static_cast<float>(factor + 0.02) : factor;
}

std::optional<std::array<char, 3>> ParabolicLetters(std::string_view tail, std::int32_t count) {
    // held counts the whole records in the tail and firstHeld is the record number of the first
    // one, so at() maps a record number to its offset; every record read below is at s or later.
    const auto held = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
    if (held < 1) return std::nullopt;
    const std::int32_t firstHeld = count - held + 1;
    auto at = [&](std::int32_t r) {
        return tail.data() + static_cast<size_t>(r - firstHeld) * kPriceRecordLength;
    };
    auto high = [&](std::int32_t r) { return rec::GetF32(at(r), pricefield::High); };
    auto low = [&](std::int32_t r) { return rec::GetF32(at(r), pricefield::Low); };

    // The seed: the trend of the window's run of new highs or new lows.
    const std::int32_t s = std::max(count > 100 ? count - 100 : 1, firstHeld);
    float seedHigh = 0, seedLow = 100000;
    int newHighs = 0, newLows = 0;
    char seed = ' ', trend = ' ';
    std::int32_t highRecord = s, lowRecord = s;
    // A record can set both a new high and a new low; the low test runs second, so such a record
    // leaves the seed 'D', and a record that sets neither keeps the seed. Four new highs, the
    // first record counted, fix an up trend, and a second high clears the lows; four new lows fix
    // a down trend the same way.
    for (std::int32_t r = s; r <= count && trend == ' '; ++r) {
        if (high(r) > seedHigh) {
            seedHigh = high(r);
            ++newHighs;
            seed = 'U';
            highRecord = r;
        }
        if (low(r) < seedLow) {
            seedLow = low(r);
            ++newLows;
            seed = 'D';
            lowRecord = r;
        }
        if (r == 1) {
            seed = 'N';
            continue;
        }
        if (seed == 'U') {
            if (newHighs > 1) newLows = 0;
            if (newHighs > 3) trend = 'U';
        } else if (seed == 'D') {
            if (newLows > 1) newHighs = 0;
            if (newLows > 3) trend = 'D';
        }
    }
    if (trend == ' ') return std::nullopt;

    // An up trend starts its stop at the lowest low the seed saw, a down trend at the highest
    // high; because both are at s or later, record r - 1 is always held.
    const std::int32_t start = trend == 'U' ? lowRecord : highRecord;
    float stop = trend == 'U' ? low(lowRecord) : high(highRecord);
    float highPoint = stop, lowPoint = stop, factor = 0, previous = stop;
    std::array<char, 3> letters{' ', ' ', ' '};
    int stored = 0;
    for (std::int32_t r = start + 1; r <= count; ++r) {
        const float h = high(r), l = low(r);
        bool letter = true;
        // A reversal puts the stop at the old trend's extreme, starts the new extreme there and
        // resets the factor, so the next step uses 0.02.
        auto toDown = [&] {
            trend = 'D';
            stop = highPoint;
            lowPoint = highPoint;
            factor = 0;
        };
        auto toUp = [&] {
            trend = 'U';
            stop = lowPoint;
            highPoint = lowPoint;
            factor = 0;
        };
        if (trend == 'U') {
            if (h < stop) {
                toDown();
            } else {
                if (h > highPoint) highPoint = h;
                factor = NextAccelFactor(factor);
                stop = Toward(stop, factor, h);
                // A stop that is still above this record's low after stepping is pulled toward the
                // lower of this low and the previous one. If that leaves it below the previous
                // record's stop, the trend turns down and this record gets no letter.
                if (stop > l) {
                    stop = Toward(stop, factor, std::min(l, low(r - 1)));
                    if (stop < previous) {
                        toDown();
                        letter = false;
                    }
                }
            }
        } else {
            if (l > stop) {
                toUp();
            } else {
                if (l < lowPoint) lowPoint = l;
                factor = NextAccelFactor(factor);
                stop = Toward(stop, factor, l);
                // This mirrors the up case: the stop is pulled toward the higher of the two highs,
                // and rising above the previous stop turns the trend up without a letter.
                if (stop < h) {
                    stop = Toward(stop, factor, std::max(h, high(r - 1)));
                    if (stop > previous) {
                        toUp();
                        letter = false;
                    }
                }
            }
        }
        // Letters fill from the front, so a record among the last three that gets no letter leaves
        // a blank at the end, not in its own place.
        if (letter && stop > 0 && r > count - 3 && stored < 3) letters[size_t(stored++)] = trend;
        previous = stop;
    }
    if (stored == 0) return std::nullopt;
    return letters;
}

std::string BreakOf(const std::array<char, 3>& letters, BreakDirection direction) {
    // Three equal letters show no change; otherwise the last letter decides. For example, U,U,D
    // gives "DOWN" for Down or Both, "" for Up, and a blank last letter gives "".
    if (letters[0] == letters[1] && letters[0] == letters[2]) return "";
    const bool up = direction == BreakDirection::Up || direction == BreakDirection::Both;
    const bool down = direction == BreakDirection::Down || direction == BreakDirection::Both;
    if (letters[2] == 'U' && up) return "UP";
    if (letters[2] == 'D' && down) return "DOWN";
    return "";
}

ParabolicOutcome RunParabolicScan(Context& ctx, const Scan3Criteria& c) {
    // With no direction there is no walk, so the menus stay unlocked and list Z is left as it was.
    if (c.Direction == BreakDirection::None) return {};
    ShareFilter filter;
    if (c.ClassOn) filter.classId = c.ClassId;
    if (c.CategoryOn) filter.category = c.CategoryNo;
    filter.skipWarrants = c.SkipWarrants;
    if (c.PriceRangeOn) filter.priceRange = PriceBounds{c.MinPrice, c.MaxPrice};
    auto test = [&c](const NameRecord& r, std::string_view tail, std::int32_t count,
                     float lastClose) -> std::optional<std::string> {
        const std::optional<std::array<char, 3>> letters = ParabolicLetters(tail, count);
        if (!letters) return std::nullopt;
        const std::string direction = BreakOf(*letters, c.Direction);
        if (direction.empty()) return std::nullopt;
        return r.Code + '\t' + ListCloseText(lastClose) + '\t' + direction;
    };
    ScanWalk walk(ctx, ScanWalk::Menus::Main);
    return RunListScan(walk, ctx.fs(), ChartListPath(ctx, kScanListIndex), filter, kSeedRecords,
                       test);
}

const ListScanLook& ParabolicScanLook() {
    static const ListScanLook look{
        {"Code", "L/ Price", "Up/Down"},
        "----  Chart List Z ----",
        " Chart Scan 3",
        "The codes have been stored in Chart Scan list Z\n The list can be selected for viewing "
        "from the\n Chart Selection Window.",
        {"CHART SCAN 3 DATA", {"Code", "L/Price", "Up / Down"}, {0.1, 0.2, 0.3, 0.5, 0.6, 0.7}}};
    return look;
}

}  // namespace vorn
