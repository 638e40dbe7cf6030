/*
 * Works on price files as raw byte buffers of fixed-length records. It finds the record for an
 * adjustment date, scales every record up to an event record by a factor, and undoes the latest
 * such scaling. Adjusting and removing both check every product against the fixed-point range in a
 * first pass and scale in a second, so a range error throws before the buffer changes. The file
 * wrappers write the buffer back atomically only on success, and the event record keeps the factor
 * and description that removal later reads.
 */
#include "adjust/PriceAdjust.h"

#include <cmath>

#include "common/Utilities.h"
#include "datafiles/RecordIO.h"
#include "platform/FileSystem.h"
#include "platform/Fixed4.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"

namespace vorn {

namespace {

namespace f = pricefield;

// The stored description: cut to the field, filled with blanks.
std::string DescField(std::string_view desc) {
    std::string d(desc.substr(0, f::AdjDescWidth));
    d.resize(f::AdjDescWidth, ' ');
    return d;
}

// Multiplies a record's four prices, rounding each to 4 decimals.
template <class Times>
void ScalePrices(char* rec, Times times) {
    // Each of the four prices is multiplied and passed through Fixed4, which rounds it to 4
    // decimals before it is stored back as a float.
    for (int offset : {f::Open, f::High, f::Low, f::Close})
        rec::PutF32(rec, offset, Fixed4::FromDouble(times(rec::GetF32(rec, offset))).ToFloat());
}

// Throws (error 6) when a product of the record's prices lies beyond the
// fixed-point range.
template <class Times>
void CheckPrices(const char* rec, Times times) {
    constexpr double kSafe = 9.2e14;  // below the largest amount, 922,337,203,685,477.58
    for (int offset : {f::Open, f::High, f::Low, f::Close}) {
        const double v = times(rec::GetF32(rec, offset));
        // Values below kSafe skip the conversion. Only larger magnitudes, or a NaN that fails the
        // comparison, are converted, so that Fixed4 throws for them.
        if (!(std::fabs(v) < kSafe)) Fixed4::FromDouble(v);  // throws unless it fits after all
    }
}

std::int64_t WholeRecords(const std::string& bytes) {
    // Integer division means a trailing partial record is not counted and is never touched.
    return static_cast<std::int64_t>(bytes.size()) / kPriceRecordLength;
}

// Record n (from 1) of a price file's bytes.
char* RecordAt(std::string& bytes, std::int64_t n) {
    return bytes.data() + (n - 1) * kPriceRecordLength;
}

}  // namespace

std::string AdjDateLine(const PriceRecord& r) {
    const std::string date = LongDate(r.Date);
    // The gap after the date is three blanks longer than the date itself.
    return date + std::string(date.size() + 3, ' ') + FormatNumber(r.Close, "######.00");
}

AdjustDatePick FindAdjustDate(const std::vector<PriceRecord>& recs, std::string_view adjustDate) {
    AdjustDatePick pick;
    const auto count = static_cast<std::int32_t>(recs.size());
    std::int32_t found = 1;
    while (found < count && recs[found].Date <= adjustDate) ++found;
    // `found` is now the last record (from 1) dated on or before the date.
    if (found <= 1) return pick;
    pick.found = static_cast<std::int16_t>(found);
    // The picker shows up to 20 records on either side: found 30 in 35 records gives records 10 to
    // 35, which is 26 lines.
    pick.first = static_cast<std::int16_t>(std::max(1, found - 20));
    const std::int32_t last = std::min(count, found + 20);
    for (std::int32_t n = pick.first; n <= last; ++n) pick.lines.push_back(AdjDateLine(recs[n - 1]));
    pick.foundDate = recs[found - 1].Date;
    pick.foundClose = recs[found - 1].Close;
    return pick;
}

std::string NoClosePriceMessage(std::string_view typedDate, const AdjustDatePick& pick) {
    return "No close price on file for " + std::string(typedDate) + "\n Nearest date prior is " +
           LongDate(pick.foundDate) + "\n Close price is " +
           FormatNumber(pick.foundClose, "######.00");
}

void MarkEventRecord(float& storedFactor, std::string& storedDesc, float factor,
                     std::string_view desc) {
    // A second adjustment on the same event record multiplies into the stored factor and joins the
    // descriptions with "+". For example, 0.5 then 2 stores 1, and "B" then "SS" stores "B+SS",
    // cut to the field.
    if (storedFactor != 0) {
        const std::string old = Trim(storedDesc);
        storedFactor =
            Fixed4::FromDouble(static_cast<double>(storedFactor) * static_cast<double>(factor))
                .ToFloat();
        storedDesc = DescField(old.empty() ? std::string(desc) : old + "+" + std::string(desc));
    } else {
        storedFactor = factor;
        storedDesc = DescField(desc);
    }
}

AdjustOutcome AdjustPriceBytes(std::string& bytes, const PriceAdjustment& a,
                               std::string* eventDate) {
    const double factor = a.Multiplier();
    // Both the factor and its Multiplier are checked; NaN, infinity, zero and negative values all
    // fail these comparisons.
    if (!std::isfinite(a.factor) || !(a.factor > 0) || !std::isfinite(factor) || !(factor > 0))
        return AdjustOutcome::BadFactor;
    // eventRecord counts from 1 and must lie within the whole records of the buffer.
    if (a.eventRecord < 1 || a.eventRecord > WholeRecords(bytes)) return AdjustOutcome::NoRecord;
    const auto times = [factor](float p) { return static_cast<double>(p) * factor; };
    // A value beyond the fixed-point range throws in this first pass, before
    // the buffer has changed (a copy of it would cost more than the pass).
    for (std::int32_t n = a.eventRecord; n >= 1; --n)
        if (rec::GetF32(RecordAt(bytes, n), f::Close) != 0) CheckPrices(RecordAt(bytes, n), times);
    char* event = RecordAt(bytes, a.eventRecord);
    // The event date is read before scaling; scaling leaves the date field unchanged.
    if (eventDate) *eventDate = rec::GetText(event, f::Date, f::DateWidth);
    for (std::int32_t n = a.eventRecord; n >= 1; --n) {
        char* rec = RecordAt(bytes, n);
        // Records with a zero close are skipped here, as in the check pass, and the event record
        // is marked only when its own close is nonzero.
        if (rec::GetF32(rec, f::Close) == 0) continue;
        ScalePrices(rec, times);
    }
    if (rec::GetF32(event, f::Close) != 0) {
        float stored = rec::GetF32(event, f::AdjFactor);
        std::string desc = rec::GetText(event, f::AdjDesc, f::AdjDescWidth);
        MarkEventRecord(stored, desc, a.factor, a.desc);
        rec::PutF32(event, f::AdjFactor, stored);
        rec::PutText(event, f::AdjDesc, f::AdjDescWidth, desc);
    }
    return AdjustOutcome::Done;
}

AdjustOutcome AdjustPriceFile(const FileSystem& fs, const std::string& path,
                              const PriceAdjustment& a, std::string* eventDate) {
    std::string bytes = ReadFileOrEmpty(fs, path, kPriceRecordLength);
    const AdjustOutcome outcome = AdjustPriceBytes(bytes, a, eventDate);
    // The file is rewritten only when the buffer changed, and WriteAllAtomic replaces it whole.
    if (outcome == AdjustOutcome::Done) fs.WriteAllAtomic(path, bytes);
    return outcome;
}

RemovalOutcome RemoveLatestAdjustmentBytes(std::string& bytes) {
    RemovalOutcome r;
    const std::int64_t count = WholeRecords(bytes);
    std::int64_t event = 0, earlier = 0;
    // Scanning starts at record 2, as FindAdjustDate does. The latest event is the highest record
    // with a nonzero factor, and earlier keeps the one found before it.
    for (std::int64_t n = 2; n <= count; ++n) {
        if (rec::GetF32(RecordAt(bytes, n), f::AdjFactor) != 0) {
            earlier = event;
            event = n;
        }
    }
    if (event == 0) return r;
    char* ev = RecordAt(bytes, event);
    const float factor = rec::GetF32(ev, f::AdjFactor);
    // Each step in single arithmetic, as the factor was stored.
    const float less = 1.0f - factor;
    const float quotient = less / factor;
    // m works out to 1/factor: a factor of 0.5 gives less 0.5, quotient 1 and m 2. Because
    // MarkEventRecord stores a product, this undoes every adjustment merged into that record at
    // once.
    const float m = 1.0f + quotient;
    const auto times = [m](float p) {
        const float product = p * m;
        return static_cast<double>(product);
    };
    // Unlike the adjust pass, every record up to the event is checked and scaled, including those
    // with a zero close.
    for (std::int64_t n = event; n >= 1; --n) CheckPrices(RecordAt(bytes, n), times);
    for (std::int64_t n = event; n >= 1; --n) ScalePrices(RecordAt(bytes, n), times);
    // Clearing the factor is what drops this record from the next removal's scan.
    rec::PutF32(ev, f::AdjFactor, 0);
    rec::PutText(ev, f::AdjDesc, f::AdjDescWidth, "");
    r.removed = true;
    // moreLeft reports only whether an earlier record still carries a factor.
    r.moreLeft = earlier != 0;
    r.eventRecord = static_cast<std::int32_t>(event);
    return r;
}

RemovalOutcome RemoveLatestAdjustment(const FileSystem& fs, const std::string& path) {
    std::string bytes = ReadFileOrEmpty(fs, path, kPriceRecordLength);
    const RemovalOutcome r = RemoveLatestAdjustmentBytes(bytes);
    if (r.removed) fs.WriteAllAtomic(path, bytes);
    return r;
}

}  // namespace vorn
