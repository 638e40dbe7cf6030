#include "scans/ChartScanRun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "common/Context.h"
#include "common/MenuLocking.h"
#include "datafiles/NameFile.h"
#include "datafiles/PriceFile.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

constexpr std::int32_t kTailRecords = 261;  // the bars an oscillator sees
constexpr std::int16_t kAdvanceDecline = 3;

float CloseOf(std::string_view tail, std::int32_t index) {
    return rec::GetF32(tail.data() + static_cast<size_t>(index) * kPriceRecordLength,
                       pricefield::Close);
}

// Restores the main menus however a run ends.
struct MenusLocked {
    explicit MenusLocked(Context& c) : ctx(c) { LockAllMenus(ctx); }
    ~MenusLocked() { RestoreMainMenus(ctx); }
    Context& ctx;
};

}  // namespace

std::int32_t TestPercentMove(std::int32_t count, float previousClose, float lastClose,
                             const ScanCriteria& c) {
    if (count <= 2 || previousClose == 0 || lastClose == 0) return 0;
    if (!std::isfinite(previousClose) || !std::isfinite(lastClose)) return 0;
    bool hit;
    if (lastClose > previousClose) {
        hit = c.RiseOn && static_cast<float>(previousClose * (1 + c.RisePct / 100.0)) <= lastClose;
    } else {
        hit =
            c.FallOn && static_cast<float>(previousClose * (100.0 - c.FallPct) / 100) >= lastClose;
    }
    if (!hit) return 0;
    const float move = lastClose - previousClose;
    const double pct = RoundHalfEven(static_cast<double>(move) / previousClose * 100);
    return static_cast<std::int32_t>(std::clamp(pct, -2147483647.0, 2147483647.0));
}

bool PassesClassFilter(std::string_view recordClass, std::string_view id) {
    const std::string s = Trim(id);
    const std::string cls = Trim(recordClass);
    if (s.size() >= 2 && s.back() == '0') return cls.size() == 3 && cls.compare(0, 2, s, 0, 2) == 0;
    return cls == s;
}

bool PassesNameFilters(const NameRecord& r, const ScanCriteria& c) {
    if (c.CategoryOn && r.Category != c.CategoryNo) return false;
    if (c.IndClassOn && !PassesClassFilter(r.IndClass, c.IndClassId)) return false;
    if (r.RecType == kAdvanceDecline) return false;
    if (c.SkipWarrants && Trim(r.Code).size() == 6) return false;
    return true;
}

bool TestSecurity(std::string_view tail, std::int32_t count, std::int16_t recType,
                  const ScanCriteria& c, const ScanPeriods& periods, BarSeries& bars,
                  ScanHit& hit) {
    const auto n = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
    if (count < 2 || n < 2) return false;
    hit.lastClose = CloseOf(tail, n - 1);
    if (c.PriceRangeOn && (hit.lastClose < c.MinPrice || hit.lastClose > c.MaxPrice)) return false;

    hit.percent = 0;
    if (c.RiseOn || c.FallOn)
        hit.percent = TestPercentMove(count, CloseOf(tail, n - 2), hit.lastClose, c);

    hit.oscSignals.fill(ScanSignal::None);
    if (c.AnyOscillator()) {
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
    return hit.percent != 0 || std::any_of(hit.oscSignals.begin(), hit.oscSignals.end(),
                                           [](ScanSignal s) { return s != ScanSignal::None; });
}

ScanOutcome RunChartScan(Context& ctx, const ScanCriteria& c, const ScanPeriods& periods) {
    ScanOutcome out;
    const FileSystem& fs = ctx.fs();
    const std::string& folder = ctx.shell.ChtData;
    MenusLocked menus(ctx);
    BusyGuard busy(ctx.busy());
    ITaskBox& box = ctx.taskBox();
    TaskBoxGuard closeBox(box);
    box.Show("");
    box.SetLabel(1, "Checking Data - WAIT");
    box.SetLabel(2, "Checking:");

    const std::string names = ReadFileOrEmpty(fs, NameFilePath(folder), kNameRecordLength);
    const std::int32_t nameCount = CheckRecordCount(names.size() / kNameRecordLength);
    out.total = nameCount;
    box.SetRange(0, nameCount);

    // The price files present, by their names in upper case: a security
    // without one is passed over without trying to open it.
    std::unordered_map<std::string, std::string> files;
    for (std::string& f : fs.ListFiles(folder + "*.WDT")) files.emplace(UCase(f), std::move(f));

    ctx.shell.CancelRequested = false;
    std::string latest;
    double latestValue = 0;
    NameRecord r;
    BarSeries bars;
    ScanHit hit;
    for (std::int32_t i = 1; i <= nameCount; ++i) {
        ctx.host().DoEvents();
        if (ctx.shell.CancelRequested) {
            out.cancelled = true;
            break;
        }
        out.examined = i;
        DecodeNameRecord(names.data() + static_cast<size_t>(i - 1) * kNameRecordLength, r);
        if (!PassesNameFilters(r, c)) continue;
        box.SetValue(i);
        box.SetLabel(3, r.Code);

        const std::string fileName = PriceFileName(r.Code);
        const auto found = fileName.empty() ? files.end() : files.find(UCase(fileName));
        if (found == files.end()) continue;
        const std::string path = folder + found->second;
        std::string tail;
        std::int32_t count = 0;
        try {
            const RecordFile prices(fs, path, kPriceRecordLength, RecordFile::Mode::ReadOnly);
            count = CheckRecordCount(prices.Count());
            if (count < 2) continue;
            const std::int32_t first = std::max(1, count - kTailRecords + 1);
            tail = prices.ReadRange(first, count - first + 1);
        } catch (const VbError&) {
            out.unreadable.push_back(found->second);
            continue;
        }
        if (tail.size() < 2 * static_cast<size_t>(kPriceRecordLength)) continue;

        const std::string_view date(
            tail.data() + tail.size() - kPriceRecordLength + pricefield::Date,
            pricefield::DateWidth);
        double dateValue = 0;
        try {
            dateValue = Val(date);
        } catch (const VbError&) {
        }
        if (dateValue > latestValue) {
            latestValue = dateValue;
            latest = std::string(date);
        }

        try {
            if (!TestSecurity(tail, count, r.RecType, c, periods, bars, hit)) continue;
        } catch (const VbError&) {
            out.unreadable.push_back(found->second);
            continue;
        }
        hit.code = Trim(r.Code);
        hit.recNo = i;
        out.hits.push_back(hit);
        out.hitDate = latest;
    }
    return out;
}

std::string ScanEndMessage(const ScanCriteria& c, const ScanOutcome& outcome) {
    std::string text;
    if (outcome.cancelled)
        text = "The scan was cancelled after " + std::to_string(outcome.examined) + " of " +
               std::to_string(outcome.total) + " securities.\n";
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
    if (!outcome.unreadable.empty()) {
        text += "\n" + std::to_string(outcome.unreadable.size()) +
                " price files could not be read and were passed over:";
        for (const std::string& f : outcome.unreadable) text += " " + f;
    }
    return text;
}

std::string LastCloseText(float close) {
    const std::string general = Str(close);
    if (close == 0 || !std::isfinite(close)) return general;
    return FormatNumber(CDbl(general), "####.00");
}

std::string ScanDateText(std::string_view ymd) {
    if (ymd.size() < 8) return std::string(ymd);
    std::string month = std::string(ymd.substr(4, 2));
    if (month[0] == '0') month.erase(0, 1);
    return std::string(ymd.substr(6, 2)) + "/" + month + "/" + std::string(ymd.substr(0, 4));
}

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
