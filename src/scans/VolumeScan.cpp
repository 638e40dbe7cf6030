#include "scans/VolumeScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Context.h"
#include "datafiles/ChartLists.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "scans/ChartScanCriteria.h"
#include "scans/ChartScanRun.h"
#include "scans/ScanListPrint.h"
#include "scans/ScanWalk.h"

namespace vorn {

namespace {

constexpr int kZone = 14;  // columns of a print zone of "ChtScan2.txt"
const char* const kTextFile = "ChtScan2.txt";

// The leading number of a box; 0 for a number beyond the double range.
double Number(std::string_view text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return 0;
    }
}

float Single(double v) {
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

std::int32_t Whole32(double v) {
    return static_cast<std::int32_t>(std::clamp(RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

const char* RecordAt(std::string_view tail, std::int32_t index) {
    return tail.data() + static_cast<size_t>(index) * kPriceRecordLength;
}

}  // namespace

Scan2Check CheckScan2Selections(const Scan2Selections& s) {
    Scan2Check r;
    Scan2Criteria& c = r.criteria;
    auto refuse = [&r](const char* message, const char* caption, Scan2Box focus) {
        r.message = message;
        r.caption = caption;
        r.focus = focus;
        return r;
    };
    if (s.priceRange) {
        c.CriteriaCode += "A";
        const std::optional<PriceBounds> range = ListScanPriceRange(s.minPrice, s.maxPrice);
        if (!range)
            return refuse("Price values invalid", "Closing Price Range", Scan2Box::MaxPrice);
        c.MinPrice = range->min;
        c.MaxPrice = range->max;
        c.PriceRangeOn = true;
    }
    if (s.volume) {
        c.CriteriaCode += "B";
        c.VolumePct = Single(Number(s.volumePct));
        if (c.VolumePct <= 0)
            return refuse("Volume percentage increases invalid", "Volume Percentage Increases",
                          Scan2Box::VolumePct);
        c.AvgDays = static_cast<std::int16_t>(
            std::clamp(RoundHalfEven(Number(s.avgDays)), -32768.0, 32767.0));
        c.VolumeOn = true;
    }
    if (s.change) {
        c.CriteriaCode += "C";
        c.ChangePct = Single(Number(s.changePct));
        if (c.ChangePct <= 0)
            return refuse("Price percentage invalid", "Price Percentage Increases/decreases",
                          Scan2Box::ChangePct);
        c.ChangeOn = true;
    }
    if (s.indClass) {
        const std::optional<std::string> id = ListScanClassId(s.indClassId);
        if (!id) return refuse("Industry Class invalid", "Industry Class", Scan2Box::IndClassId);
        c.IndClassId = *id;
        c.IndClassOn = true;
    }
    c.SkipWarrants = s.skipWarrants;
    if (!c.PriceRangeOn && !c.VolumeOn && !c.ChangeOn)
        return refuse("No selection made", "Selection criteria", Scan2Box::None);
    return r;
}

std::string FormatScan2Other(const Scan2Selections& s) {
    return StoredCheck(s.priceRange) + "," + Trim(s.minPrice) + "," + Trim(s.maxPrice) + "," +
           StoredCheck(s.volume) + "," + Trim(s.volumePct) + "," + Trim(s.avgDays) + "," +
           StoredCheck(s.change) + "," + Trim(s.changePct) + "," + StoredCheck(s.indClass) + "," +
           Trim(s.indClassId) + "," + StoredCheck(s.skipWarrants) + "," + Trim(s.changePct);
}

void ApplyScan2Other(std::string_view stored, Scan2Selections& s) {
    if (Trim(stored).empty()) return;
    std::vector<std::string> f = SplitStoredValue(stored);
    f.resize(20);
    auto check = [&f](size_t i, bool& box) {
        if (const std::optional<bool> v = StoredCheckValue(f[i - 1])) box = *v;
    };
    check(1, s.priceRange);
    s.minPrice = FormatPriceBox(f[1]);
    s.maxPrice = FormatPriceBox(f[2]);
    check(4, s.volume);
    s.volumePct = f[4];
    s.avgDays = f[5];
    check(7, s.change);
    s.changePct = f[7];
    check(9, s.indClass);
    s.indClassId = f[9];
    check(11, s.skipWarrants);
}

std::int32_t AverageVolume(std::string_view tail, std::int32_t count, std::int16_t days) {
    const std::int32_t n = count - (days + 1) > 1 ? days : 1;
    if (count - (n + 1) <= 1) return 0;
    const auto held = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
    const std::int32_t first = held - 1 - n;  // index in the tail of record count - n
    if (first < 0) return 0;
    std::int64_t sum = 0;
    for (std::int32_t i = first; i < held - 1; ++i)
        sum += rec::GetI32(RecordAt(tail, i), pricefield::Volume);
    return Whole32(static_cast<double>(sum) / n);
}

std::optional<std::int32_t> VolumeExcess(std::int32_t lastVolume, std::int32_t average, float pct) {
    if (lastVolume == 0 || average == 0) return std::nullopt;
    const double threshold = average * (1 + static_cast<double>(pct) / 100);
    if (lastVolume < threshold) return std::nullopt;
    return Whole32(lastVolume - threshold);
}

std::optional<std::int32_t> PriceChange(float previousClose, float lastClose, float pct) {
    if (previousClose == 0 || lastClose == 0) return std::nullopt;
    if (!std::isfinite(previousClose) || !std::isfinite(lastClose)) return std::nullopt;
    bool passed;
    if (lastClose > previousClose)
        passed = lastClose >= Single(previousClose * (1 + static_cast<double>(pct) / 100));
    else
        passed = lastClose <= Single(previousClose * (100 - static_cast<double>(pct)) / 100);
    if (!passed || lastClose == previousClose) return std::nullopt;
    const float move = lastClose - previousClose;
    return Whole32(static_cast<double>(move) / previousClose * 100);
}

std::string VolumeHitLine(std::string_view code6, float lastClose, std::int32_t excess,
                          const std::optional<std::int32_t>& change) {
    std::string line = std::string(code6) + '\t' + ListCloseText(lastClose) + '\t' +
                       (excess != 0 ? " " + std::to_string(excess) : " ") + '\t';
    if (change) line += (*change >= 0 ? " " : "") + std::to_string(*change) + "%";
    return line;
}

std::string VolumeTextLine(std::string_view code6, std::string_view indClass, float lastClose,
                           std::string_view name) {
    std::string line;
    auto zone = [&line](std::string_view item) {
        line += item;
        line.append(kZone - line.size() % kZone, ' ');
    };
    zone(code6);
    zone(Trim(indClass));
    zone(ListCloseText(lastClose));
    return line + Trim(name);
}

VolumeOutcome RunVolumeScan(Context& ctx, const Scan2Criteria& c) {
    VolumeOutcome out;
    std::vector<ChartListRecord> listZ;
    std::string text;
    {
        ScanWalk walk(ctx, ScanWalk::Menus::Main);
        const std::int32_t wanted = c.VolumeOn && c.AvgDays > 0 ? c.AvgDays + 1 : 2;
        NameRecord r;
        std::int32_t i = 0, count = 0;
        std::string tail;
        while (walk.Next(r, i)) {
            if (r.Type() != RecordType::Share) continue;
            if (c.IndClassOn && !PassesClassFilter(r.IndClass, c.IndClassId)) continue;
            if (c.SkipWarrants && Trim(r.Code).size() == 6) continue;
            walk.Show(i, r);
            if (!walk.Tail(r, wanted, tail, count)) continue;
            const auto held = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
            const char* last = RecordAt(tail, held - 1);
            const float lastClose = rec::GetF32(last, pricefield::Close);
            if (c.PriceRangeOn && (lastClose < c.MinPrice || lastClose > c.MaxPrice)) continue;

            std::int32_t excess = 0;
            if (c.VolumeOn) {
                const std::int32_t average =
                    c.AvgDays > 0 ? AverageVolume(tail, count, c.AvgDays) : 1;
                const std::optional<std::int32_t> e =
                    VolumeExcess(rec::GetI32(last, pricefield::Volume), average, c.VolumePct);
                if (!e) continue;
                excess = *e;
            }
            std::optional<std::int32_t> change;
            if (c.ChangeOn) {
                change = PriceChange(rec::GetF32(RecordAt(tail, held - 2), pricefield::Close),
                                     lastClose, c.ChangePct);
                if (!change) continue;
            }

            out.lines.push_back(VolumeHitLine(r.Code, lastClose, excess, change));
            ChartListRecord e;
            e.NameRecNo = static_cast<std::int16_t>(i);
            e.Code = r.Code;
            listZ.push_back(std::move(e));
            text += VolumeTextLine(r.Code, r.IndClass, lastClose, r.Name) + "\r\n";
        }
        static_cast<WalkResult&>(out) = walk.result;
    }
    WriteChartList(ctx.fs(), ChartListPath(ctx, kScanListIndex), listZ);
    ctx.fs().WriteAllAtomic(ctx.shell.ChtData + kTextFile, text);
    return out;
}

std::string VolumeScanEndMessage(const VolumeOutcome& outcome) {
    std::string text = CancelledNote(outcome);
    if (outcome.lines.empty())
        text += "No records for the criteria selected were found";
    else
        text +=
            "The codes have been stored in Chart Scan Results list\n This list can be "
            "selected for viewing from the\n Chart Selection Window.";
    return text + UnreadableNote(outcome);
}

namespace {

const ScanListLayout& VolumeListLayout() {
    static const ScanListLayout layout{"CHART SCAN 2 DATA",
                                       {"Code", "L/Price", "Vol+", "% +/-"},
                                       {0.10, 0.18, 0.26, 0.32, 0.50, 0.58, 0.66, 0.74}};
    return layout;
}

}  // namespace

void PrintVolumeList(Context& ctx, IPrinter& printer, const std::vector<std::string>& lines) {
    PrintScanList(ctx, printer, VolumeListLayout(), lines);
}

void PrintVolumeScan(Context& ctx, IPrintSetupHost& host, const std::vector<std::string>& lines,
                     const PrinterForCopy& makePrinter) {
    PrintScanLists(ctx, host, VolumeListLayout(), lines, makePrinter);
}

}  // namespace vorn
