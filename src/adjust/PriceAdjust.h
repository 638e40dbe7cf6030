#pragma once
// The capital-change adjustment of one security's price history: finding the
// event record of an adjustment date, rescaling the history up to it, and
// undoing the latest adjustment. The work is done on the price file's bytes
// in memory and written back by one atomic rewrite, so a failure leaves the
// old file whole. Shared by the manual windows and the bulk run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/Records.h"
#include "platform/Fixed4.h"

namespace vorn {

class FileSystem;

// The records around an adjustment date that the picker lists.
struct AdjustDatePick {
    // The last record dated on or before the date (record 1 is never
    // examined: a date before record 2's, or a file of fewer than two
    // records, finds nothing and leaves 0).
    std::int16_t found = 0;
    std::int16_t first = 0;  // record of the first line (20 before, at least 1)
    std::vector<std::string> lines;
    std::string foundDate;  // "yyyymmdd" of the found record
    float foundClose = 0;
};

// One picker line: "dd/mm/yyyy", as many blanks as that text has characters
// and three more, the close as "######.00".
std::string AdjDateLine(const PriceRecord& r);

// Finds the event record of `adjustDate` ("yyyymmdd", compared as text) in a
// price history and the lines of records found - 20 to found + 20.
AdjustDatePick FindAdjustDate(const std::vector<PriceRecord>& recs, std::string_view adjustDate);

// The message when the found record is not of the date itself:
// "No close price on file for <typed>", " Nearest date prior is dd/mm/yyyy",
// " Close price is <close>" on three lines.
std::string NoClosePriceMessage(std::string_view typedDate, const AdjustDatePick& pick);

// Why an adjustment cannot be made.
enum class AdjustOutcome {
    Done,
    NoRecord,   // the event record is not in the file
    BadFactor,  // the factor is not a finite number above 0
};

struct PriceAdjustment {
    std::int32_t eventRecord = 0;  // from 1
    float factor = 0;  // as stored on the event record
    std::string desc;  // only its first 14 characters are stored
    // What the prices are multiplied by: the stored single itself when 0
    // (the manual windows), else this value (the bulk run's 4-decimal
    // factor, 0.6667 exactly where the single is 0.66670000553).
    double times = 0;

    // An adjustment by a 4-decimal factor: stored as its single, the prices
    // multiplied by the exact amount.
    static PriceAdjustment ByFixed(std::int32_t eventRecord, Fixed4 factor, std::string desc) {
        return {eventRecord, factor.ToFloat(), std::move(desc), factor.ToDouble()};
    }
    double Multiplier() const { return times != 0 ? times : static_cast<double>(factor); }
};

// Rescales the records 1 .. event of a price file's bytes: open, high, low
// and close times the multiplier (the single price as a double), rounded to
// 4 decimals (halves to even). A record whose close is 0 is left as it is; volumes, bytes 46-49 and the factors and descriptions of earlier
// records are kept, later records are not touched. The event record (unless
// its close is 0) takes the factor and description; one that holds a factor
// already keeps the product of both (4 decimals) and both descriptions
// joined by "+", so that one removal undoes both. `eventDate` receives the
// event record's date.
AdjustOutcome AdjustPriceBytes(std::string& bytes, const PriceAdjustment& a,
                               std::string* eventDate = nullptr);

// The same on the price file at `path`, read in one read and rewritten
// atomically; nothing is written unless the outcome is Done.
AdjustOutcome AdjustPriceFile(const FileSystem& fs, const std::string& path,
                              const PriceAdjustment& a, std::string* eventDate = nullptr);

// The factor and description an event record holds after an adjustment
// with `factor` and `desc` (see above).
void MarkEventRecord(float& storedFactor, std::string& storedDesc, float factor,
                     std::string_view desc);

struct RemovalOutcome {
    bool removed = false;     // false: no record after record 1 holds a factor
    bool moreLeft = false;    // an earlier adjustment remains
    std::int32_t eventRecord = 0;
};

// Undoes the latest adjustment (the last record after record 1 with a
// factor f): every record from it down to record 1 has its prices times
// m = 1 + (1 - f) / f (single arithmetic), rounded to 4 decimals; the event
// record's factor becomes 0 and its description blanks.
RemovalOutcome RemoveLatestAdjustmentBytes(std::string& bytes);
// The same on the file, rewritten atomically when something was removed.
RemovalOutcome RemoveLatestAdjustment(const FileSystem& fs, const std::string& path);

}  // namespace vorn
