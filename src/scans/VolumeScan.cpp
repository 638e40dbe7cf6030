/*
 * Turns the volume scan window's boxes into criteria, tests each share against them and writes the
 * results. CheckScan2Selections validates the boxes, and kScan2Boxes drives saving and restoring
 * them. RunVolumeScan builds a share filter and a per-share test from the criteria, runs
 * RunListScan inside a ScanWalk and then writes ChtScan2.txt. The test uses AverageVolume and
 * VolumeExcess for test B and PriceChange for test C; VolumeTextLine and VolumeHitLine format a
 * share that passes.
 */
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

// Clamped so that a huge box value converts to the largest float instead of overflowing the
// conversion; for example, 1e40 becomes about 3.4e38.
float Single(double v) {
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

std::int32_t Whole32(double v) {
    // Rounded halves to even, then held to the int32 range before the cast.
    return static_cast<std::int32_t>(std::clamp(RoundHalfEven(v), -2147483648.0, 2147483647.0));
}

const char* RecordAt(std::string_view tail, std::int32_t index) {
    // Index 0 is the first record the tail holds, not the first record of the file.
    return tail.data() + static_cast<size_t>(index) * kPriceRecordLength;
}

}  // namespace

Scan2Check CheckScan2Selections(const Scan2Selections& s) {
    Scan2Check r;
    Scan2Criteria& c = r.criteria;
    if (s.priceRange) {
        // The letter is appended as soon as the test is chosen, even when a later check refuses.
        c.CriteriaCode += "A";
        if (!r.TakePriceRange(s.minPrice, s.maxPrice, c.PriceRangeOn, c.MinPrice, c.MaxPrice))
            return r;
    }
    if (s.volume) {
        c.CriteriaCode += "B";
        c.VolumePct = Single(Number(s.volumePct));
        if (c.VolumePct <= 0)
            return r.Refuse("Volume percentage increases invalid", "Volume Percentage Increases",
                            Scan2Box::VolumePct);
        // Days of 0 or less are accepted here; the run then compares against an average of 1.
        c.AvgDays = static_cast<std::int16_t>(
            std::clamp(RoundHalfEven(Number(s.avgDays)), -32768.0, 32767.0));
        c.VolumeOn = true;
    }
    if (s.change) {
        c.CriteriaCode += "C";
        c.ChangePct = Single(Number(s.changePct));
        if (c.ChangePct <= 0)
            return r.Refuse("Price percentage invalid", "Price Percentage Increases/decreases",
                            Scan2Box::ChangePct);
        c.ChangeOn = true;
    }
    if (s.indClass && !r.TakeClassId(s.indClassId, c.IndClassOn, c.IndClassId)) return r;
    c.SkipWarrants = s.skipWarrants;
    // The industry class and warrants choices only narrow the shares, so at least one of tests A,
    // B and C is needed.
    if (!c.PriceRangeOn && !c.VolumeOn && !c.ChangeOn)
        return r.Refuse("No selection made", "Selection criteria", Scan2Box::None);
    return r;
}

namespace {

using S2 = Scan2Selections;
// The stored order of the fields; the change box is written a second time at the end but is not
// read back.
const StoredBox<S2> kScan2Boxes[] = {
    {.check = &S2::priceRange},
    {.text = &S2::minPrice, .price = true},
    {.text = &S2::maxPrice, .price = true},
    {.check = &S2::volume},
    {.text = &S2::volumePct},
    {.text = &S2::avgDays},
    {.check = &S2::change},
    {.text = &S2::changePct},
    {.check = &S2::indClass},
    {.text = &S2::indClassId},
    {.check = &S2::skipWarrants},
    {.text = &S2::changePct, .writtenOnly = true},
};

}  // namespace

std::string FormatScan2Other(const Scan2Selections& s) {
    return FormatStoredBoxes<S2>(s, kScan2Boxes);
}

void ApplyScan2Other(std::string_view stored, Scan2Selections& s) {
    ApplyStoredBoxes<S2>(stored, s, kScan2Boxes);
}

std::int32_t AverageVolume(std::string_view tail, std::int32_t count, std::int16_t days) {
    // n is days only when count >= days + 3, else 1; with n = 1, a file of 3 or fewer records
    // gives 0. Example: days 25, count 100 and a tail of 26 give n 25, so indexes 0 to 24 are
    // summed and divided by 25. With count 27, n falls to 1 and only the record before the last is
    // used.
    const std::int32_t n = count - (days + 1) > 1 ? days : 1;
    if (count - (n + 1) <= 1) return 0;
    const auto held = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
    const std::int32_t first = held - 1 - n;  // index in the tail of record count - n
    // A tail holding fewer than n + 1 records gives 0.
    if (first < 0) return 0;
    std::int64_t sum = 0;
    for (std::int32_t i = first; i < held - 1; ++i)
        sum += rec::GetI32(RecordAt(tail, i), pricefield::Volume);
    return Whole32(static_cast<double>(sum) / n);
}

std::optional<std::int32_t> VolumeExcess(std::int32_t lastVolume, std::int32_t average, float pct) {
    // A zero volume or average never passes.
    if (lastVolume == 0 || average == 0) return std::nullopt;
    const double threshold = average * (1 + static_cast<double>(pct) / 100);
    // Example: average 1000 and pct 600 give a threshold of 7000; a volume of 7500 gives 500, 7000
    // gives 0 and 6999 gives nothing.
    if (lastVolume < threshold) return std::nullopt;
    return Whole32(lastVolume - threshold);
}

std::optional<std::int32_t> PriceChange(float previousClose, float lastClose, float pct) {
    if (previousClose == 0 || lastClose == 0) return std::nullopt;
    if (!std::isfinite(previousClose) || !std::isfinite(lastClose)) return std::nullopt;
    bool passed;
    // Equal closes take the fall branch and are then refused below.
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
    // A negative change brings its own minus, so only other values get the leading space.
    if (change) line += (*change >= 0 ? " " : "") + std::to_string(*change) + "%";
    return line;
}

std::string VolumeTextLine(std::string_view code6, std::string_view indClass, float lastClose,
                           std::string_view name) {
    std::string line;
    auto zone = [&line](std::string_view item) {
        line += item;
        // Pads to the next multiple of 14 columns. An item ending exactly on a boundary gets a
        // whole blank zone, and a longer item runs on into the following zone. Example: a
        // 6-character code is followed by 8 spaces.
        line.append(kZone - line.size() % kZone, ' ');
    };
    zone(code6);
    zone(Trim(indClass));
    zone(ListCloseText(lastClose));
    return line + Trim(name);
}

VolumeOutcome RunVolumeScan(Context& ctx, const Scan2Criteria& c) {
    ShareFilter filter;
    if (c.IndClassOn) filter.classId = c.IndClassId;
    filter.skipWarrants = c.SkipWarrants;
    if (c.PriceRangeOn) filter.priceRange = PriceBounds{c.MinPrice, c.MaxPrice};
    // Test B needs the last record and the AvgDays records before it; otherwise two records give
    // the previous and last closes.
    const std::int32_t wanted = c.VolumeOn && c.AvgDays > 0 ? c.AvgDays + 1 : 2;
    std::string text;
    auto test = [&](const NameRecord& r, std::string_view tail, std::int32_t count,
                    float lastClose) -> std::optional<std::string> {
        const auto held = static_cast<std::int32_t>(tail.size() / kPriceRecordLength);
        const char* last = RecordAt(tail, held - 1);
        std::int32_t excess = 0;
        if (c.VolumeOn) {
            // With no positive day count the average is 1, so the threshold is 1 + pct / 100.
            const std::int32_t average = c.AvgDays > 0 ? AverageVolume(tail, count, c.AvgDays) : 1;
            const std::optional<std::int32_t> e =
                VolumeExcess(rec::GetI32(last, pricefield::Volume), average, c.VolumePct);
            if (!e) return std::nullopt;
            excess = *e;
        }
        std::optional<std::int32_t> change;
        if (c.ChangeOn) {
            change = PriceChange(rec::GetF32(RecordAt(tail, held - 2), pricefield::Close),
                                 lastClose, c.ChangePct);
            if (!change) return std::nullopt;
        }
        // The text line is added only for a share that passed every chosen test.
        text += VolumeTextLine(r.Code, r.IndClass, lastClose, r.Name) + "\r\n";
        return VolumeHitLine(r.Code, lastClose, excess, change);
    };
    VolumeOutcome out;
    {
        // The walk lives only in this block, so it has ended before the text file is written.
        ScanWalk walk(ctx, ScanWalk::Menus::Main);
        out = RunListScan(walk, ctx.fs(), ChartListPath(ctx, kScanListIndex), filter, wanted, test);
    }
    // Written even when nothing was hit or the walk was cancelled, replacing the earlier file.
    ctx.fs().WriteAllAtomic(ctx.shell.ChtData + kTextFile, text);
    return out;
}

const ListScanLook& VolumeScanLook() {
    // Built once, on first use; the eight print positions place four columns for each of the two
    // hits on a printed line.
    static const ListScanLook look{
        {"Code", "L/ Price", "Vol +", "% +/-"},
        "---- Chart List Z ----",
        " Chart Scan 2",
        "The codes have been stored in Chart Scan Results list\n This list can be selected for "
        "viewing from the\n Chart Selection Window.",
        {"CHART SCAN 2 DATA",
         {"Code", "L/Price", "Vol+", "% +/-"},
         {0.10, 0.18, 0.26, 0.32, 0.50, 0.58, 0.66, 0.74}}};
    return look;
}

}  // namespace vorn
