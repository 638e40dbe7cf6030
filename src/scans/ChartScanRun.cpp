/*
 * Runs the chart scan over the name file and tests each security's recent daily prices.
 * RunChartScan walks the records through ScanWalk, skips those that PassesNameFilters rejects, and
 * reads up to 261 trailing price records. It also tracks the latest last-bar date and keeps a
 * ScanHit for each security that TestSecurity accepts. TestSecurity applies the price range and
 * then the percentage move between the last two closes, and it loads the bars into BarSeries only
 * when an oscillator is on. The other functions word the end message and turn a hit into the
 * grid's nine cell texts.
 */
#include "scans/ChartScanRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Context.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "scans/ScanWalk.h"

namespace vorn {

namespace {

constexpr std::int32_t kTailRecords = 261;  // the bars an oscillator sees

// index counts records within tail, with 0 the oldest. TestSecurity only passes n - 1 and n - 2,
// with n at least 2.
float CloseOf(std::string_view tail, std::int32_t index) {
    return rec::GetF32(tail.data() + static_cast<size_t>(index) * kPriceRecordLength,
                       pricefield::Close);
}

}  // namespace

std::int32_t TestPercentMove(std::int32_t count, float previousClose, float lastClose,
                             const ScanCriteria& c) {
    // count is the security's full record count, not the tail's, so a move needs at least three
    // records. A zero or non-finite close on either day gives 0, which means no move.
    if (count <= 2 || previousClose == 0 || lastClose == 0) return 0;
    if (!std::isfinite(previousClose) || !std::isfinite(lastClose)) return 0;
    bool hit;
    if (lastClose > previousClose) {
        // The target is computed in double and cast to float before the comparison. With RisePct
        // 10 and a previous close of 2.00, a last close of 2.20 therefore counts as a rise.
        hit = c.RiseOn && static_cast<float>(previousClose * (1 + c.RisePct / 100.0)) <= lastClose;
    } else {
        // An unchanged close also takes this branch. With FallPct 10 and a previous close of 5.00,
        // the last close must be 4.50 or less.
        hit =
            c.FallOn && static_cast<float>(previousClose * (100.0 - c.FallPct) / 100) >= lastClose;
    }
    if (!hit) return 0;
    const float move = lastClose - previousClose;
    // The move is rounded half to even: 2.00 to 2.25 is 12.5 % and is returned as 12. The clamp
    // keeps the cast inside the int32 range.
    const double pct = RoundHalfEven(static_cast<double>(move) / previousClose * 100);
    return static_cast<std::int32_t>(std::clamp(pct, -2147483647.0, 2147483647.0));
}

bool PassesClassFilter(std::string_view recordClass, std::string_view id) {
    const std::string s = Trim(id);
    const std::string cls = Trim(recordClass);
    // An Id of two or more characters that ends in 0 matches any three-character class with the
    // same first two characters, so "120" matches "125". Any other Id must equal the trimmed
    // class.
    if (s.size() >= 2 && s.back() == '0') return cls.size() == 3 && cls.compare(0, 2, s, 0, 2) == 0;
    return cls == s;
}

bool PassesNameFilters(const NameRecord& r, const ScanCriteria& c) {
    if (c.CategoryOn && r.Category != c.CategoryNo) return false;
    if (c.IndClassOn && !PassesClassFilter(r.IndClass, c.IndClassId)) return false;
    // Advance/decline records are never scanned, whatever the filters.
    if (r.Type() == RecordType::AdvanceDecline) return false;
    // With SkipWarrants on, any code of exactly six characters after trimming is skipped.
    if (c.SkipWarrants && Trim(r.Code).size() == 6) return false;
    return true;
}

bool TestSecurity(std::string_view tail, std::int32_t count, std::int16_t recType,
                  const ScanCriteria& c, const ScanPeriods& periods, BarSeries& bars,
                  ScanHit& hit) {
    const auto n = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
    // Both the whole file and the tail need two records so that a previous close exists.
    if (count < 2 || n < 2) return false;
    hit.lastClose = CloseOf(tail, n - 1);
    // Both bounds are included. A security outside the range is rejected before any other test.
    if (c.PriceRangeOn && (hit.lastClose < c.MinPrice || hit.lastClose > c.MaxPrice)) return false;

    hit.percent = 0;
    if (c.RiseOn || c.FallOn)
        hit.percent = TestPercentMove(count, CloseOf(tail, n - 2), hit.lastClose, c);

    // RunChartScan reuses hit across securities, so percent and the signals are reset on every
    // call. The caller sets code and recNo.
    hit.oscSignals.fill(ScanSignal::None);
    if (c.AnyOscillator()) {
        // The request covers record numbers count - n + 1 to count, the tail's place in the whole
        // file. For example, 261 records of 1000 give 740 to 1000.
        const LoadRequest request{static_cast<std::int16_t>(count - n + 1),
                                  static_cast<std::int16_t>(count), Period::Daily, recType, false};
        PriceRecord last;
        LoadPriceData(request, tail, count, bars, last);
        const std::span<const Bar> b = BarsInUse(bars);
        if (c.StochOn) hit.oscSignals[kStochastic] = StochasticSignal(b, periods.StochK, c.Kinds);
        if (c.WmsOn) hit.oscSignals[kWilliams] = WilliamsSignal(b, periods.WmsA, c.Kinds);
        if (c.RocOn)
            hit.oscSignals[kRateOfChange] =
                ChangeSignal(b, periods.RocP, ChangeKind::RateOfChange, c.Kinds);
        if (c.MomOn)
            hit.oscSignals[kMomentum] = ChangeSignal(b, periods.MMA, ChangeKind::Momentum, c.Kinds);
        if (c.RsiOn) hit.oscSignals[kRsi] = RsiSignal(b, periods.RsiP, c.Kinds);
    }
    // A security is a hit when it moved by the set percentage or any oscillator gave a signal.
    return hit.percent != 0 || std::any_of(hit.oscSignals.begin(), hit.oscSignals.end(),
                                           [](ScanSignal s) { return s != ScanSignal::None; });
}

ScanOutcome RunChartScan(Context& ctx, const ScanCriteria& c, const ScanPeriods& periods) {
    ScanOutcome out;
    {
        ScanWalk walk(ctx, ScanWalk::Menus::All);
        std::string latest, tail;
        double latestValue = 0;
        NameRecord r;
        std::int32_t i = 0, count = 0;
        BarSeries bars;
        ScanHit hit;
        while (walk.Next(r, i)) {
            if (!PassesNameFilters(r, c)) continue;
            walk.Show(i, r);
            if (!walk.Tail(r, kTailRecords, tail, count)) continue;

            // The date field of the tail's last record is read. latest keeps the greatest date
            // among every record that got this far, whether or not it becomes a hit.
            const std::string_view date(
                tail.data() + tail.size() - kPriceRecordLength + pricefield::Date,
                pricefield::DateWidth);
            // A date that does not parse counts as 0 and never replaces an earlier one.
            const double dateValue = TryVal(date).value_or(0);
            if (dateValue > latestValue) {
                latestValue = dateValue;
                latest = std::string(date);
            }

            if (!TestSecurity(tail, count, r.RecType, c, periods, bars, hit)) continue;
            hit.code = Trim(r.Code);
            hit.recNo = i;
            out.hits.push_back(hit);
            // hitDate is updated only on a hit, so it holds the latest date seen up to the last
            // hit, not over the whole walk.
            out.hitDate = latest;
        }
        // The walk's totals are copied into out's WalkResult part while walk is still in scope.
        // The braces then end walk before the return.
        static_cast<WalkResult&>(out) = walk.result;
    }
    return out;
}

std::string ScanEndMessage(const ScanCriteria& c, const ScanOutcome& outcome) {
    std::string text = CancelledNote(outcome);
    if (!outcome.hits.empty()) {
        text +=
            "The codes have been stored in list Chart Scan Results List\n"
            " This list can be selected to view charts from the\n Chart Selection form.";
    } else {
        const std::string R = Str(static_cast<float>(c.RisePct));
        const std::string F = Str(static_cast<float>(c.FallPct));
        if (c.RiseOn && c.FallOn)
            text += "There were no rises of " + R + "% or falls of " + F +
                    "%\n or Buy/Sell Indications ";
        else if (c.RiseOn)
            text += "There were no rises of " + R + "%\n or Buy/Sell Indications ";
        else if (c.FallOn)
            text += "There were no falls of " + F + "%\n or Buy/Sell Indications ";
        else
            text += "There were no Buy/Sell Indications ";
    }
    return text + UnreadableNote(outcome);
}

// Str writes the float and the text is read back, so the two decimals are taken from Str's shorter
// text. A non-finite close stays as Str writes it.
std::string ListCloseText(float close) {
    const std::string general = Str(close);
    if (!std::isfinite(close)) return general;
    return FormatNumber(CDbl(general), "####.00");
}

std::string LastCloseText(float close) {
    // A zero close skips the two-decimal format and shows as Str writes it.
    return close == 0 ? Str(close) : ListCloseText(close);
}

// A text of the form YYYYMMDD becomes DD/M/YYYY: the day keeps its leading zero and the month
// loses it. Text shorter than eight characters is returned unchanged.
std::string ScanDateText(std::string_view ymd) {
    if (ymd.size() < 8) return std::string(ymd);
    std::string month = std::string(ymd.substr(4, 2));
    if (month[0] == '0') month.erase(0, 1);
    return std::string(ymd.substr(6, 2)) + "/" + month + "/" + std::string(ymd.substr(0, 4));
}

// The cells follow the grid columns: code, last close, percentage (blank when 0), the five
// oscillator signals, and the record number with a leading blank.
std::array<std::string, kScanColumns> ScanRowTexts(const ScanHit& hit) {
    std::array<std::string, kScanColumns> t;
    t[0] = hit.code;
    t[1] = LastCloseText(hit.lastClose);
    if (hit.percent != 0) t[2] = std::to_string(hit.percent);
    for (int k = 0; k < kScanOscillators; ++k)
        t[size_t(3 + k)] = ScanSignalText(hit.oscSignals[size_t(k)]);
    t[8] = " " + std::to_string(hit.recNo);
    return t;
}

}  // namespace vorn
