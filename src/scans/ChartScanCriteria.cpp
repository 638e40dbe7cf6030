/*
 * Turns the chart scan window's selections into a ScanCriteria record and converts its boxes to
 * and from the comma-separated values kept in the user store. CheckScanSelections checks each
 * ticked filter in a fixed order and stops at the first refusal with a message and a box to focus;
 * the oscillators are then judged together against the chart periods. SplitStoredValue feeds both
 * the criteria reader, through the kScan1Boxes table and the shared StoredBox templates, and the
 * column-width reader ParseScan1Form. The other helpers format the price and industry class boxes
 * and give the price range and class Id that the list scans use.
 */
#include "scans/ChartScanCriteria.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chartsettings/ChartSettingsState.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

namespace vorn {

namespace {

// SplitStoredValue stops at this many fields. The 11 fields of Scan1_Other and the nine widths of
// Scan1_Form both fit.
constexpr size_t kStoredFields = 20;

const char* const kBadRange = "Invalid price range";
const char* const kBadPercent = "Percentage Not valid - Valid Range 1 to 200 ";

// The value of a box: its leading number; nothing for an empty box or a
// number beyond the double range.
std::optional<double> BoxValue(std::string_view text) {
    // A blank or all-whitespace box reads as missing rather than as 0. A VbError from Val, such as
    // a leading number beyond the double range, also reads as missing.
    if (Trim(text).empty()) return std::nullopt;
    try {
        return Val(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// A price box as a single; nothing when empty, below 0 or beyond a single.
std::optional<float> PriceValue(std::string_view text) {
    const std::optional<double> v = BoxValue(text);
    // Negative prices are refused but 0 passes, so a range of 0 to 0 is accepted. CSng raises
    // VbError for a value beyond the float range.
    if (!v || *v < 0) return std::nullopt;
    try {
        return CSng(*v);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// A percentage box: above 0 and at most 200, rounded.
std::optional<std::int16_t> PercentValue(std::string_view text) {
    const std::optional<double> v = BoxValue(text);
    // The bounds are checked before CInt rounds, so 200 passes, 200.5 is refused and 150.7 is
    // stored as 151.
    if (!v || *v <= 0 || *v > 200) return std::nullopt;
    return CInt(*v);
}

}  // namespace

std::string StoredCheck(bool ticked) {
    return ticked ? " 1" : " 0";
}

// The field is rounded before the test, so " 1" and "0.6" both read as ticked and 0.5 reads as
// clear. A field of 2, -1 or text gives nothing, and the caller leaves the box as it was.
std::optional<bool> StoredCheckValue(std::string_view field) {
    if (!IsNumeric(field)) return std::nullopt;
    double v;
    try {
        v = RoundHalfEven(CDbl(field));
    } catch (const VbError&) {
        return std::nullopt;
    }
    if (v == 0 || v == 1) return v == 1;
    return std::nullopt;
}

ScanPeriods ScanPeriodsOf(const ChartSettingsState& cs) {
    return {cs.StochK, cs.WmsA, cs.RocA, cs.RocP, cs.MMA, cs.RsiP};
}

// The filters are checked in window order: price range, rise, fall, category, industry class.
// refuse returns the partly filled result with its message and focus, so the criteria after the
// refused one stay off.
ProceedCheck CheckScanSelections(const Scan1Selections& s, const ScanPeriods& p) {
    ProceedCheck r;
    ScanCriteria& c = r.criteria;
    auto refuse = [&r](const char* message, ScanBox focus) {
        r.message = message;
        r.focus = focus;
        return r;
    };

    if (s.priceRange) {
        const std::optional<float> lo = PriceValue(s.minPrice);
        if (!lo) return refuse(kBadRange, ScanBox::MinPrice);
        const std::optional<float> hi = PriceValue(s.maxPrice);
        if (!hi) return refuse(kBadRange, ScanBox::MaxPrice);
        // Equal bounds pass. Only a lowest price above the highest is refused, and the focus then
        // goes to the lowest box.
        if (*lo > *hi) return refuse(kBadRange, ScanBox::MinPrice);
        c.PriceRangeOn = true;
        c.MinPrice = *lo;
        c.MaxPrice = *hi;
    }
    if (s.rise) {
        const std::optional<std::int16_t> pct = PercentValue(s.risePct);
        if (!pct) return refuse(kBadPercent, ScanBox::RisePct);
        c.RiseOn = true;
        c.RisePct = *pct;
    }
    if (s.fall) {
        const std::optional<std::int16_t> pct = PercentValue(s.fallPct);
        if (!pct) return refuse(kBadPercent, ScanBox::FallPct);
        c.FallOn = true;
        c.FallPct = *pct;
    }
    if (s.category) {
        const std::optional<double> v = BoxValue(s.categoryNo);
        // The value is rounded before the 32767 limit so that CInt cannot overflow: 32767.4 passes
        // and 32767.6 rounds to 32768 and is refused.
        if (!v || *v < 0 || RoundHalfEven(*v) > 32767)
            return refuse("Category invalid", ScanBox::CategoryNo);
        c.CategoryOn = true;
        c.CategoryNo = CInt(*v);
    }
    if (s.indClass) {
        if (Trim(s.indClassId).empty())
            return refuse("Industry Classification invalid", ScanBox::IndClassId);
        c.IndClassOn = true;
        // The Id is stored trimmed, so surrounding blanks never take part in the class comparison.
        c.IndClassId = Trim(s.indClassId);
    }

    // Every oscillator is examined; the last one refused is named.
    const char* failed = nullptr;
    auto oscillator = [&failed](bool ticked, bool periodsSet, const char* name) {
        if (ticked && !periodsSet) failed = name;
        return ticked && periodsSet;
    };
    // Each call sets failed when its oscillator is ticked but has no period. With Stochastic and
    // RSI both refused, the message names R.S.I.
    c.StochOn = oscillator(s.stoch, p.StochK != 0, "STOCHASTIC");
    c.WmsOn = oscillator(s.wms, p.WmsA != 0, "WILLIAMS %R");
    // The signal runs on RocP, the panel's average on RocA: neither may be 0.
    c.RocOn = oscillator(s.roc, p.RocA != 0 && p.RocP != 0, "RATE OF CHANGE");
    c.MomOn = oscillator(s.mom, p.MMA != 0, "MOMENTUM");
    c.RsiOn = oscillator(s.rsi, p.RsiP != 0, "R.S.I");
    c.SkipWarrants = s.skipWarrants;
    // Unlike the earlier refusals, focus stays None here because the message sends the user to the
    // chart defaults and not to a box in this window.
    if (failed) {
        r.message = std::string("Invalid ") + failed +
                    " Oscillator Values. Correct the values in the CHART DEFAULTS List";
        return r;
    }
    // Kinds is copied only when every check has passed.
    c.Kinds = s.kinds;
    return r;
}

// fields starts with one empty string, so an empty value gives one empty field and "a,,b" gives
// three fields with an empty middle one.
std::vector<std::string> SplitStoredValue(std::string_view stored) {
    std::vector<std::string> fields(1);
    for (char ch : stored) {
        if (ch == ',') {
            // Once 20 fields exist, the next comma ends the loop and every character after it is
            // dropped.
            if (fields.size() == kStoredFields) break;
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

namespace {

using S1 = Scan1Selections;
// The order of this table is the stored field order. Inserting or moving an entry shifts every
// later field of values that are already stored.
const StoredBox<S1> kScan1Boxes[] = {
    {.check = &S1::priceRange},
    {.text = &S1::minPrice, .price = true},
    {.text = &S1::maxPrice, .price = true},
    {.check = &S1::rise},
    {.text = &S1::risePct},
    {.check = &S1::fall},
    {.text = &S1::fallPct},
    {.check = &S1::category},
    {.text = &S1::categoryNo},
    {.check = &S1::skipWarrants},
    {.text = &S1::categoryNo, .writtenOnly = true},
};

}  // namespace

std::string FormatScan1Other(const Scan1Selections& s) {
    return FormatStoredBoxes<S1>(s, kScan1Boxes);
}

void ApplyScan1Other(std::string_view stored, Scan1Selections& s) {
    ApplyStoredBoxes<S1>(stored, s, kScan1Boxes);
}

// IsNumeric guards CDbl. A number that CDbl still cannot convert leaves the text as typed.
std::string FormatPriceBox(std::string_view text) {
    if (!IsNumeric(text)) return std::string(text);
    try {
        return FormatNumber(CDbl(text), "0.00#");
    } catch (const VbError&) {
        return std::string(text);
    }
}

std::optional<std::string> FormatClassBox(std::string_view text) {
    // A blank box is returned with its blanks as they are rather than refused. ListScanClassId
    // turns blanks away before it calls this.
    if (Trim(text).empty()) return std::string(text);
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return FormatNumber(CDbl(text), "000");
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// Each box's leading number is clamped into the float range before the cast, so a huge entry
// becomes the float maximum. An empty box, or one beyond the double range, counts as 0. For
// example, a blank lowest and 5 give 0.005 to 5, while 6 and 5 give nothing.
std::optional<PriceBounds> ListScanPriceRange(std::string_view minText, std::string_view maxText) {
    auto single = [](std::string_view text) {
        const double limit = std::numeric_limits<float>::max();
        return static_cast<float>(std::clamp(BoxValue(text).value_or(0), -limit, limit));
    };
    PriceBounds b{single(minText), single(maxText)};
    if (b.min <= 0) b.min = 0.005f;
    if (b.max == 0 || b.max < b.min) return std::nullopt;
    return b;
}

std::optional<std::string> ListScanClassId(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    return FormatClassBox(text);
}

ScanColumnWidths ParseScan1Form(std::string_view stored, double defaultWidth) {
    ScanColumnWidths w;
    if (Trim(stored).empty()) {
        w.fill(defaultWidth);
        return w;
    }
    const std::vector<std::string> f = SplitStoredValue(stored);
    for (size_t c = 0; c < w.size() && c < f.size(); ++c) {
        const std::optional<double> v = BoxValue(f[c]);
        // Fields match columns by position. A field that is empty, not above 0, or 1e9 or more
        // leaves that column's optional empty, so the caller keeps the width it has. "100,,abc"
        // sets only column 0, and 99.6 is stored as 100.
        if (v && *v > 0 && *v < 1e9) w[c] = RoundHalfEven(*v);
    }
    return w;
}

double DefaultScanColumnWidth(double gridWidth) {
    // A grid 8000 wide gives (8000 - 200) / 8 = 975.
    return RoundHalfEven((gridWidth - gridWidth * 0.025) / 8);
}

}  // namespace vorn
